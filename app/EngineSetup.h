#pragma once
// Wires the engine modules into one engine: registers every component type
// with the reflection registry and adds each module's frame hooks.
namespace platform {
class Engine;
}

namespace game {

// Registers every engine and game component type (idempotent).
void RegisterAllTypes();
// Adds the frame hooks of every engine module to the engine.
void InstallModules(platform::Engine& engine);

}  // namespace game
