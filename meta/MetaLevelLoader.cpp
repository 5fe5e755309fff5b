/*
 * Stores the level before the load, so the next scene can read it.
 */
#include "meta/MetaLevelLoader.h"

#include "platform/scene/SceneManager.h"
#include "shell/StoreKeys.h"

namespace game {

void MetaLevelLoader::Start() {
    keys::MetaLevel.Set(metaLevel);
    platform::SceneManager::LoadScene(sceneName);
}

}  // namespace game
