#pragma once
// Registers the program's own components with the reflection registry: the
// player's settings panel (which is also a level's pause panel).
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterAppTypes(platform::TypeRegistry& registry);

}  // namespace game
