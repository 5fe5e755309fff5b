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
// Puts the process-wide state a run changes back as a fresh run starts, so runs in one
// process agree: posted main-thread work, the service simulators and device services,
// input, sound, render settings, and the game's shared state (ad gates and flags, the
// pending video reward, the power, the vibration switch). Settings, the data folder, the
// store, the log and the random seed are the caller's.
void ResetSharedState();

}  // namespace game
