/*
 * Follows the chain from the controller in play to its level, camera and animator, testing each
 * link for null before using the next. Nothing is cached, so an answer holds only until the
 * controller changes level, task or character.
 */
#include "character/LevelContext.h"

#include "character/Cameralook.h"
#include "character/LevelStage.h"
#include "character/LimbControl.h"

namespace game {

namespace {

// An empty trigger list gives null, just as a missing level does.
platform::GameObject* First(const std::vector<platform::Ref<platform::GameObject>>& triggers) {
    return triggers.empty() ? nullptr : triggers.front().get();
}

}  // namespace

LimbControl* LevelController() { return LimbControl::inPlay.get(); }

LevelStage* CurrentLevel() {
    LimbControl* control = LevelController();
    return control ? control->Stage() : nullptr;
}

platform::GameObject* FirstEndTrigger() {
    LevelStage* level = CurrentLevel();
    return level ? First(level->actionEndTriggers) : nullptr;
}

platform::Animator* PlayerAnimator() {
    LimbControl* control = LevelController();
    return control ? control->playerAnimator.get() : nullptr;
}

Cameralook* GameplayCamera() {
    LimbControl* control = LevelController();
    return control ? control->cameraLook.get() : nullptr;
}

void SetPlayerAction(int action) {
    if (platform::Animator* animator = PlayerAnimator()) animator->SetInteger("Action", action);
}

}  // namespace game
