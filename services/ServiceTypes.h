#pragma once
// Registers the game's service components (ads, rewards, analytics, remote
// configuration) and the app's settings, sound and vibration components with the
// reflection registry: their data fields and the methods scene data and scheduled
// calls reach by name.
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterServiceTypes(platform::TypeRegistry& registry);

}  // namespace game
