#include "character/LevelContext.h"

#include "character/Cameralook.h"
#include "core/IKControll.h"
#include "core/LevelManager.h"

namespace game {

namespace {

platform::GameObject* First(const std::vector<platform::Ref<platform::GameObject>>& triggers) {
    return triggers.empty() ? nullptr : triggers.front().get();
}

}  // namespace

IKControll* LevelController() { return IKControll::instance.get(); }

LevelManager* CurrentLevel() {
    IKControll* control = LevelController();
    return control ? control->levelManager.get() : nullptr;
}

platform::GameObject* FirstEndTrigger() {
    LevelManager* level = CurrentLevel();
    return level ? First(level->actionEndTriggers) : nullptr;
}

platform::Animator* PlayerAnimator() {
    IKControll* control = LevelController();
    return control ? control->playerAnimator.get() : nullptr;
}

Cameralook* GameplayCamera() {
    IKControll* control = LevelController();
    return control ? control->cameraLook.get() : nullptr;
}

void SetPlayerAction(int action) {
    if (platform::Animator* animator = PlayerAnimator()) animator->SetInteger("Action", action);
}

}  // namespace game
