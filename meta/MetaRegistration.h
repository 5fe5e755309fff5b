#pragma once
// Registers what the sports meta games add to the game: their component types, the
// ball-sport levels' kind, and the actions of the reward codes they own (9, the
// football win panel's video multiplier, and 10, skipping the football game) with the
// operations that ask for them.
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterMeta(platform::TypeRegistry& registry);

}  // namespace game
