#pragma once
// What every mini-game controller asks of the level in play: the level controller and
// its character, the HUD, the camera views, the celebration effect of the level's
// first goal, and the character's animation controller for the level's own poses.
// Each answers null (or does nothing) when the piece is absent, so callers skip it.
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "platform/animation/AnimatorController.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"

#include <memory>

namespace game {

class UIObjectContainer;

namespace minigame {

IKControll* Controller();
// The character's root object (`IKControll.player`).
platform::GameObject* Player();
UIObjectContainer* Hud();
// `LevelManager.cameraIndex` := index and the gameplay camera switches to view `index`.
void ResetCamera(int index);
// The completion bar at `value` (0..1); -1 hides it.
void ShowCompletionBar(float value);
void ShowTutorial(int index);
void HideTutorials();
// Shows the `Paricles` of the `ActionIKTrigger` on the current task's first goal.
void ShowGoalParticles();
// The mini-game's own poses: the character plays this controller from now on (the
// level is reloaded with the character after it, so the swap lasts one level).
void UseCharacterAnimations(const std::shared_ptr<platform::AnimatorController>& controller);
// Where the finger is, in screen pixels.
platform::Vector2 Pointer();
// The component of type T on the level's own object (beside its `LevelManager`).
template <class T>
T* OnLevel() {
    IKControll* game = Controller();
    return game && game->levelManager ? game->levelManager->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace minigame
}  // namespace game
