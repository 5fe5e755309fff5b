/*
 * Brings a level's tasks into force one after another and keeps the camera in step with them. A
 * task's fields are copied into the level's own, then its object is shown and its triggers are
 * armed; SetTask, ReplaceTask and RepeatTask all go through StartTaskInForce for this. Because
 * taskIndex starts at -1, the first SetTask call brings in task 0. Camera work uses the level
 * controller's camera and is skipped while there is none.
 */
#include "core/LevelManager.h"

#include "character/ActionIKTrigger.h"
#include "character/CameraAndHitPointOffSet.h"
#include "character/LevelContext.h"
#include "character/LimbControl.h"
#include "character/Cameralook.h"
#include "character/Opponent.h"
#include "character/PlayerIKSetup.h"
#include "core/IKControll.h"
#include "shell/StoreKeys.h"
#include "platform/device/ProgressStore.h"
#include "platform/physics/Collider.h"

namespace game {

namespace {
Cameralook* GameCamera() {
    IKControll* controller = IKControll::instance.get();
    return controller ? controller->cameraLook.get() : nullptr;
}
}  // namespace

void LevelManager::AssignDragArea(platform::Transform* view) {
    if (!view) return;
    auto* offsets = view->GetComponent<CameraAndHitPointOffSet>();
    Cameralook* camera = GameCamera();
    if (!offsets || !camera) return;
    const int area = offsets->dragAreaIndex;
    // An index outside the camera's list leaves the view's DragArea as it was.
    if (area >= 0 && size_t(area) < camera->dragAreas.size()) offsets->DragArea = camera->dragAreas[size_t(area)];
}

void LevelManager::TakeTask(const LevelTasks& task) {
    tutorialIndex = task.tutorialIndex;
    missionPrompt = task.missionPrompt;
    taskObject = task.taskObject;
    actionEnterTriggers = task.actionEnterTriggers;
    actionEndTriggers = task.actionEndTriggers;
}

void LevelManager::StartTaskInForce() {
    AssignDragArea(cameraPos.get());
    if (taskObject) taskObject->SetActive(true);
    SetActionAndEnterTriggers();
}

void LevelManager::SetTask() {
    ++taskIndex;
    // With three tasks, the fourth call raises taskIndex to 3 and ends here; the last task's
    // fields stay in place.
    if (taskIndex >= int(levelTasks.size())) {
        LimbControl* controller = LevelController();  // the main scene's, or a scene's own
        if (controller && controller->playerIKSetup) controller->playerIKSetup->RagdollOn(false);
        return;
    }
    TakeTask(levelTasks[size_t(taskIndex)]);
    StartTaskInForce();
}

void LevelManager::ReplaceTask() {
    // Hidden before TakeTask, which overwrites taskObject and with it the reference to the old
    // object.
    if (taskObject) taskObject->SetActive(false);
    TakeTask(extraTask);
    StartTaskInForce();
}

void LevelManager::RepeatTask() {
    // Hidden first, so that showing it again in SetActionAndEnterTriggers is a real change from
    // off to on.
    if (!actionEnterTriggers.empty() && actionEnterTriggers.front()) actionEnterTriggers.front()->SetActive(false);
    // SetTask counts up before it reads the list, so task 2 steps back to 1 and comes in as 2
    // again.
    --taskIndex;
    SetTask();
    TaskComplete = false;
    if (!actionEnterTriggers.empty() && actionEnterTriggers.front())
        if (auto* enter = actionEnterTriggers.front()->GetComponent<ActionIKTrigger>()) enter->StartActionExternally();
}

void LevelManager::SetActionAndEnterTriggers() {
    for (auto& trigger : actionEnterTriggers) {
        if (!trigger) continue;
        if (auto* action = trigger->GetComponent<ActionIKTrigger>(); action && action->cameraPos) {
            // Raised only for a trigger with a camera view, and before that trigger is shown.
            action->UponNexTaskStarted.Invoke();
            AssignDragArea(action->cameraPos.get());
        }
        AssignOpponentDragArea(*trigger);
        trigger->SetActive(true);
    }
    // End triggers get their drag areas here but are not switched on.
    for (auto& trigger : actionEndTriggers) {
        if (!trigger) continue;
        if (auto* action = trigger->GetComponent<ActionIKTrigger>(); action && action->cameraPos)
            AssignDragArea(action->cameraPos.get());
        AssignOpponentDragArea(*trigger);
    }
}

void LevelManager::AssignOpponentDragArea(const platform::GameObject& trigger) {
    if (const Opponent* opponent = trigger.GetComponent<Opponent>()) AssignDragArea(opponent->TaskView());
}

void LevelManager::ChangeStateOfActionEnterTriggers(bool state) {
    for (auto& trigger : actionEnterTriggers) {
        if (!trigger) continue;
        // SetActive(true) alone changes nothing on an active object. The trigger ends up shown
        // even when state is false; only its collider follows state.
        trigger->SetActive(false);
        trigger->SetActive(true);
        if (auto* collider = trigger->GetComponent<platform::Collider>()) collider->SetEnabled(state);
    }
}

void LevelManager::SetCamera(int index) {
    if (Cameralook* camera = GameCamera()) camera->SetStartCamera(index);
    // The method is named by text, so a rename of BackToResetCamera must be made here too.
    Invoke("BackToResetCamera", kResetCameraDelay);
}

void LevelManager::BackToResetCamera() {
    Cameralook* camera = GameCamera();
    if (!camera) return;
    // A task without a view of its own falls back to the camera's default target.
    camera->SetCameraPos(cameraPos ? cameraPos : camera->defaultTarget);
}

void LevelManager::ResetLook() {
    if (Cameralook* camera = GameCamera()) camera->lookAt = false;
}

void LevelManager::SetTutorialsToEnd() {
    const int level = keys::Level.Get();
    for (int task = 0; task < int(levelTasks.size()); ++task) {
        const StoreKey<int> key = keys::Tutorial(task, level);
        // Only a key still at 0 is written; other values are kept.
        if (key.Get() == 0) key.Set(1);
    }
}

}  // namespace game
