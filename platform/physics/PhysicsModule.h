#pragma once
// Plugging the physics into the engine: InstallPhysics reads the physics
// settings and hooks the physics step into every fixed step (after the
// behaviours' FixedUpdate); RegisterPhysicsTypes makes the physics components,
// their enums and the "physicMaterials/..." assets known to scene data.
namespace platform {

class Engine;
class TypeRegistry;

void InstallPhysics(Engine& engine);
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace platform
