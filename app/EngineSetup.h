#pragma once
// Wires the engine modules into one engine: registers every component type
// with the reflection registry, the reward actions of every folder that owns
// reward codes, and adds each module's frame hooks.
namespace platform {
class Engine;
}

namespace game {

// Registers every engine and game component type (idempotent).
void RegisterAllTypes();
// Registers each folder's reward actions and asking operations, once per process (later
// calls do nothing). Codes whose owners are not built yet stay without an action.
void RegisterAllRewards();
// Lists the reward codes without an action as a development line (none: no line).
void ListCodesWithoutAction();
// Adds the frame hooks of every engine module to the engine.
void InstallModules(platform::Engine& engine);

}  // namespace game
