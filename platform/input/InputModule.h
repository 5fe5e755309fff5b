#pragma once
// Plugging input into the engine: InstallInput samples the input source at the
// start of every frame; RegisterInputTypes registers the key names for data.
namespace platform {

class Engine;
class TypeRegistry;

void InstallInput(Engine& engine);
void RegisterInputTypes(TypeRegistry& registry);

}  // namespace platform
