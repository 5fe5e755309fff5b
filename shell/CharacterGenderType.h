#pragma once
// The character's gender, which picks the jump shouts (and other gendered sounds).
namespace game {

enum class CharacterGenderType { Male = 0, Female = 1 };

}  // namespace game
