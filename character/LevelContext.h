#pragma once
// Shortcuts from character control to the level controller's current state: the
// level being played, its current task's triggers, the character's animation
// controller and the gameplay camera. Each answers null when the piece is absent
// (no controller, no level loaded, no character), so callers skip their step.
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace game {

class Cameralook;
class LevelStage;
class LimbControl;

// The level controller in play (its character side).
LimbControl* LevelController();
LevelStage* CurrentLevel();
// The first goal (end) trigger of the current task.
platform::GameObject* FirstEndTrigger();
// The current character's animation controller (`IKControll.playerAnimator`).
platform::Animator* PlayerAnimator();
// The gameplay camera (`IKControll.cameraLook`).
Cameralook* GameplayCamera();
// Sets the character's animation integer "Action".
void SetPlayerAction(int action);

}  // namespace game
