#pragma once
// Registers the shell's components with the reflection registry: the sound and
// vibration services, the music players, the scene-loading panels and the
// character gender the jump shouts follow.
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterShellTypes(platform::TypeRegistry& registry);

}  // namespace game
