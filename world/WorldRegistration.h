#pragma once
// Registers what the open world adds to the game: its component types (the points to
// buy, the walking joystick, the labels over the points) and the actions of the reward
// codes it owns: 14 (an area opened by video), 19 (a character unlocked by video) and
// 20 (a reward spot's coins).
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterWorld(platform::TypeRegistry& registry);

}  // namespace game
