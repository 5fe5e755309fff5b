#pragma once
// Plugging the world's drawing components into the engine. RegisterRenderTypes
// registers the renderers, their enums and the material asset loader
// ("materials/NAME" -> data/materials/NAME.json). InstallRender advances
// particles and trails in game time in the animation phase (order 400);
// drawing itself is added by the window, headless runs never draw.
namespace platform {

class Engine;
class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);
void InstallRender(Engine& engine);

}  // namespace platform
