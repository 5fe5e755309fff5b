#pragma once
// Registers the character-control components, their enums and structs for scene
// data, callback lists, clip events and calls scheduled by name.
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterCharacterTypes(platform::TypeRegistry& registry);

}  // namespace game
