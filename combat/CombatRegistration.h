#pragma once
// Registers what combat adds to the game: the fight levels' kind and the fight
// components (opponent fighter, health, weapon).
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterCombat(platform::TypeRegistry& registry);

}  // namespace game
