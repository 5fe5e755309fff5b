#pragma once
// Registers what combat adds to the game: the fight levels' kind.
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterCombat(platform::TypeRegistry& registry);

}  // namespace game
