/*
 * Answers questions about a scene by looking its handle up in the engine on each call, so a handle
 * kept after its scene is gone gives defaults: empty texts, false, or -1 as build index.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Engine.h"

namespace platform {
namespace {
const SceneData* Data(int handle) {
    return Engine::HasCurrent() ? Engine::Current().FindScene(handle) : nullptr;
}
}  // namespace

bool Scene::IsValid() const { return Data(handle_) != nullptr; }
std::string Scene::name() const { return Data(handle_) ? Data(handle_)->name : std::string(); }
std::string Scene::path() const { return Data(handle_) ? Data(handle_)->path : std::string(); }
int Scene::buildIndex() const { return Data(handle_) ? Data(handle_)->buildIndex : -1; }
bool Scene::isLoaded() const { return Data(handle_) && Data(handle_)->loaded; }
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    // Returns a copy of the list, so callers can add or remove roots while going through it.
    return Data(handle_) ? Data(handle_)->roots : std::vector<GameObject*>{};
}

}  // namespace platform
