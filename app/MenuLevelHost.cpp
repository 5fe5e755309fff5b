/*
 * Forwards the menu screens' requests to the level controller and the HUD. Both are looked up
 * afresh on each call and never kept, so one host object can serve across scene reloads. With no
 * instance present, commands do nothing and questions answer false.
 */
#include "app/MenuLevelHost.h"

#include "character/Cameralook.h"
#include "core/IKControll.h"
#include "core/UIObjectContainer.h"
#include "economy/MenuHost.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"

namespace game {
namespace {

class LevelMenuHost final : public MenuHost {
public:
    bool InOpenWorld() const override {
        const IKControll* game = IKControll::instance.get();
        return game && game->showWorld;
    }
    void ShowLoadingPanel(bool loadScene) override {
        if (UIObjectContainer* hud = UIObjectContainer::Instance()) hud->ActiveLoadingPanel(loadScene);
    }
    void Restart() override {
        if (IKControll* game = IKControll::instance.get()) game->Restart();
    }
    void SwitchCharacterAndRestart(bool playedStory) override {
        IKControll* game = IKControll::instance.get();
        if (!game) return;
        // Set before the restart is asked for; a false argument leaves an earlier true in place.
        if (playedStory) game->IPlayedStory = true;
        game->SwitchCharacterAndRestart();
    }
    // An entry counts if it has a prefab, or else a scene name that is both in the build list and
    // present as a scene. An index out of range is simply false.
    bool HasMetaLevel(int index) const override {
        const IKControll* game = IKControll::instance.get();
        if (!game || index < 0 || size_t(index) >= game->metaLevels.size()) return false;
        const Levels& level = game->metaLevels[size_t(index)];
        if (level.Prefeb) return true;
        return !level.SceneName.empty() && platform::SceneManager::BuildIndexOf(level.SceneName) >= 0 &&
               platform::SceneLoader::SceneExists(level.SceneName);
    }
    void LookAtCharacter() override {
        IKControll* game = IKControll::instance.get();
        if (game && game->cameraLook) game->cameraLook->lookAt = true;
    }
};

}  // namespace

void UseLevelMenuHost() {
    // Static, because MenuHost is handed its address and uses it after this function returns.
    static LevelMenuHost host;
    MenuHost::Use(&host);
}

}  // namespace game
