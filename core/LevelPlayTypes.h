#pragma once
// Registration of level play: the level controller, the catalogue and task records,
// the level manager, the win-panel widgets, the HUD and panel components, the coin
// components and the scene-loading components, for scene data and calls by name.
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterLevelPlayTypes(platform::TypeRegistry& registry);

}  // namespace game
