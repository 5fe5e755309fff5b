#pragma once
// Registers what the sports meta games add to the game: the ball-sport levels' kind.
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterMeta(platform::TypeRegistry& registry);

}  // namespace game
