#pragma once
// Registers the stand-alone meta scene's component types ("MetaGame").
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterMetaScene(platform::TypeRegistry& registry);

}  // namespace game
