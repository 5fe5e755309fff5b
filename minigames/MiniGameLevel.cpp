/*
 * Gives mini-games a null-tolerant way to reach the shared objects of the running level. Many
 * helpers start from Controller or Hud, and nothing is cached, so each call sees the instance of
 * the moment.
 */
#include "minigames/MiniGameLevel.h"

#include "platform/input/Input.h"

#include "character/ActionIKTrigger.h"
#include "character/Cameralook.h"
#include "character/LevelContext.h"
#include "core/TutorialManager.h"
#include "core/UIObjectContainer.h"
#include "shell/Shown.h"

namespace game::minigame {

IKControll* Controller() { return IKControll::instance.get(); }

platform::GameObject* Player() {
    IKControll* game = Controller();
    return game ? game->player.get() : nullptr;
}

UIObjectContainer* Hud() { return UIObjectContainer::Instance(); }

void ResetCamera(int index) {
    IKControll* game = Controller();
    if (!game) return;
    // The stored index and the live camera are updated separately, so either one still changes if
    // the other object is missing.
    if (game->levelManager) game->levelManager->cameraIndex = index;
    if (game->cameraLook) game->cameraLook->SetCameraLook(index);
}

void ShowCompletionBar(float value) {
    if (UIObjectContainer* hud = Hud()) hud->ShowCompletionBar(value);
}

void ShowTutorial(int index) {
    IKControll* game = Controller();
    if (game && game->tutorialManager) game->tutorialManager->ShowTutorial(index);
}

void HideTutorials() {
    IKControll* game = Controller();
    if (game && game->tutorialManager) game->tutorialManager->HideTutorials();
}

void ShowGoalParticles() {
    platform::GameObject* goal = FirstEndTrigger();
    // No goal, or a goal without this component, ends up as a null trigger, and then nothing is
    // shown.
    const ActionIKTrigger* trigger = goal ? goal->GetComponent<ActionIKTrigger>() : nullptr;
    if (trigger) Show(trigger->Paricles, true);
}

void UseCharacterAnimations(const std::shared_ptr<platform::AnimatorController>& controller) {
    IKControll* game = Controller();
    // A null controller leaves the character's present one in place.
    if (controller && game && game->playerAnimator) game->playerAnimator->SetController(controller);
}

platform::Vector2 Pointer() {
    const platform::Vector3 p = platform::Input::mousePosition();
    return platform::Vector2(p.x, p.y);
}

}  // namespace game::minigame
