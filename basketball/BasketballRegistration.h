#pragma once
// Registers what the basketball scene adds to the game: its component types and the
// actions of the reward codes it owns (3, the win panel's video multiplier, and 11,
// skipping the basketball game) with the operations that ask for them.
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterBasketball(platform::TypeRegistry& registry);

}  // namespace game
