/*
 * Picks a target view and moves the camera toward it a little each frame. SetCameraPoints copies
 * the old or new view lists into the working ones, and the indices given to SetStartCamera and
 * SetCameraLook refer to whichever set was copied last. The switching methods store their choice
 * in `target`; Update then eases rotation and position toward it, by a path that depends on the
 * level's newCamera flag. In the old set-up `lookAt` decides between facing the character and
 * copying the view's rotation, and a delayed ResetLook ends the facing.
 */
#include "character/Cameralook.h"

#include "character/CameraAndHitPointOffSet.h"
#include "character/Drager.h"
#include "character/LevelContext.h"
#include "character/MultiTargetCamera.h"
#include "character/PlayerCamera.h"
#include "character/PlayerIKSetup.h"
#include "character/LimbControl.h"
#include "character/LevelStage.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <fmt/format.h>

namespace game {

using platform::Mathf;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

namespace {

// The view of a numbered list, or null (with a development error) when there is none.
Transform* ViewAt(const Cameralook::Views& views, int index, const char* list) {
    if (index >= 0 && index < int(views.size()) && views[size_t(index)]) return views[size_t(index)].get();
    platform::Log::Error(fmt::format("Cameralook: {} has no camera view {}", list, index));
    return nullptr;
}

}  // namespace

bool Cameralook::NewSetUp() {
    LevelStage* level = CurrentLevel();
    return level && level->newCamera;
}

void Cameralook::SetCameraLook(int index) {
    Transform* view = ViewAt(targets, index, "targets");
    if (!view) return;
    // A bad index has already returned above, so a failed switch leaves the present view active.
    for (const auto& v : targets)
        if (v) v->gameObject().SetActive(false);
    // A view with children aims the camera through its first child, while the drag data is still
    // read from the view itself.
    target = view->childCount() > 0 ? view->GetChild(0) : view;
    view->gameObject().SetActive(true);
    ApplyDragData(*view);
    if (NewSetUp()) {
        ResetLook();
        return;
    }
    LimbControl* control = LevelController();
    // View 0 lets a set lookAt last another 0.85 seconds before the camera turns to the view's own
    // rotation. Other views, or an ended level, drop a pending reset and leave lookAt as it is.
    if (index != 0 || (control && control->GameEnd))
        CancelInvoke("ResetLook");
    else
        Invoke("ResetLook", 0.85f);
}

void Cameralook::ApplyDragData(const Transform& view) {
    const auto* data = view.GetComponent<CameraAndHitPointOffSet>();
    LimbControl* control = LevelController();
    if (!data || !control) return;
    for (size_t i = 0; i < control->targetsStart.size(); ++i) {
        const auto& handle = control->targetsStart[i];
        Drager* drager = handle ? handle->GetComponent<Drager>() : nullptr;
        if (!drager) continue;
        // With 3 offsets for 4 handles, the fourth keeps its earlier DragOffset but still gets the
        // new panel.
        if (i < data->OffSets.size()) drager->DragOffset = data->OffSets[i];
        drager->panalArea = data->DragArea;
    }
}

void Cameralook::SetCameraPos(platform::Ref<Transform> targetAssigned) {
    if (!targetAssigned || !movingTarget) return;
    const bool newSetUp = NewSetUp();
    // The copy is made only when the source changes; a repeated call still makes the moving view
    // the target again.
    if (currentTarget != targetAssigned) {
        currentTarget = targetAssigned;
        auto* to = movingTarget->GetComponent<CameraAndHitPointOffSet>();
        const auto* from = currentTarget->GetComponent<CameraAndHitPointOffSet>();
        if (to && from) {
            to->OffSets = from->OffSets;
            to->DragArea = from->DragArea;
            to->leftView = from->leftView;
        }
        movingTarget->SetPosition(currentTarget->position());
        if (newSetUp)
            movingTarget->SetLocalRotation(currentTarget->localRotation());
        else
            movingTarget->SetRotation(currentTarget->rotation());
    }
    target = movingTarget;
    if (newSetUp)
        ResetLook();
    else if (targetAssigned == defaultTarget)
        Invoke("ResetLook", 1.75f);
    else
        CancelInvoke("ResetLook");
}

void Cameralook::SetStartCamera(int index) {
    Transform* view = ViewAt(StartTargets, index, "StartTargets");
    if (!view) return;
    target = view;
    transform().SetPosition(view->position());
    LevelStage* level = CurrentLevel();
    Transform* rig = Rig();
    if (NewSetUp() && rig) {
        if (level->playerPosition) rig->SetPosition(level->playerPosition->position());
        rig->SetRotation(view->rotation());
    } else {
        transform().SetRotation(view->rotation());
    }
}

void Cameralook::SetCameraPoints() {
    Transform* rig = Rig();
    if (NewSetUp()) {
        StartTargets = StartTargetsNew;
        targets = targetsNew;
        defaultTarget = defaultTargetNew;
        if (!rig) return;
        rig->SetRotation(Quaternion::identity);
        // NewSetUp returned true, so the current level is known to exist here.
        if (CurrentLevel()->playerPosition) rig->SetPosition(CurrentLevel()->playerPosition->position());
    } else {
        StartTargets = StartTargetsOld;
        targets = targetsOld;
        defaultTarget = defaultTargetOld;
        if (rig) rig->SetRotation(Quaternion::identity);
    }
}

void Cameralook::ResetLook() { lookAt = false; }

void Cameralook::Start() { camera = GetComponent<platform::Camera>(); }

void Cameralook::Update() {
    const float dt = platform::Time::deltaTime;
    if (!target) return;
    // A target that carries a MultiTargetCamera gets no field of view easing from this class.
    if (!target->GetComponent<MultiTargetCamera>()) EaseFieldOfView(dt);
    LimbControl* control = LevelController();
    if (control && control->GameEnd) {
        // The level is over for the character: only watch its skeleton fall.
        PlayerIKSetup* rig = control->playerIKSetup.get();
        if (rig && rig->playerRoot && rig->playerRoot->childCount() > 0)
            transform().LookAt(rig->playerRoot->GetChild(0)->position());
        return;
    }
    LevelStage* level = CurrentLevel();
    if (!control || !level) return;
    if (level->newCamera)
        TurnNewSetUp(dt);
    else
        TurnOldSetUp(dt);
    const Vector3 at = transform().position();
    // The clamp keeps a long frame from overshooting: at speed 5, a 0.02 second frame covers a
    // tenth of the remaining distance, and a 0.5 second frame lands on the target.
    transform().SetPosition(at + (target->position() - at) * Mathf::Clamp01(dt * speed));
}

void Cameralook::EaseFieldOfView(float dt) {
    if (!camera) return;
    camera->fieldOfView += (fovTarget - camera->fieldOfView) * Mathf::Clamp01(dt * 2.5f);
}

void Cameralook::FollowCurrentTarget() {
    if (!currentTarget) return;
    // The limit is a squared distance, so 1e-10 stands for 0.00001 units; smaller differences
    // cause no write.
    const bool moved = (movingTarget->position() - currentTarget->position()).sqrMagnitude() >= 1e-10f;
    const bool turned = Quaternion::Dot(movingTarget->localRotation(), currentTarget->localRotation()) <= 0.999999f;
    if (!moved && !turned) return;
    movingTarget->SetPosition(currentTarget->position());
    movingTarget->SetLocalRotation(currentTarget->localRotation());
}

void Cameralook::TurnNewSetUp(float dt) {
    // Update has checked `target`, so when the two are equal movingTarget is set too, which
    // FollowCurrentTarget relies on.
    if (target == movingTarget) FollowCurrentTarget();
    const Vector3 view = target->localEulerAngles();
    if (fixedTarget) {
        // The view's rotation is split: X and Z go to this fixedTarget, which keeps its own Y, and
        // Y alone goes to the follow rig's fixedTarget below.
        fixedTarget->SetEulerAngles(Vector3(view.x, fixedTarget->eulerAngles().y, view.z));
        transform().SetLocalRotation(Quaternion::Lerp(transform().localRotation(), fixedTarget->rotation(), dt * 2.0f));
    }
    PlayerCamera* rig = LevelController()->playerCamera.get();
    if (rig && rig->fixedTarget) rig->fixedTarget->SetEulerAngles(Vector3(0.0f, view.y, 0.0f));
}

void Cameralook::TurnOldSetUp(float dt) {
    LevelStage* level = CurrentLevel();
    // Versus, world mode and meta-game levels copy the view's rotation even while lookAt is set.
    if (!lookAt || level->vsLevel || level->isWorldMode || level->isMetaGame) {
        transform().SetRotation(Quaternion::Lerp(transform().rotation(), target->rotation(), dt * speed * 2.0f));
        return;
    }
    PlayerIKSetup* rig = LevelController()->playerIKSetup.get();
    if (!rig || !rig->defaultCameraTarget) return;
    const Quaternion look = Quaternion::LookRotation(rig->defaultCameraTarget->position() - transform().position());
    transform().SetRotation(Quaternion::Slerp(transform().rotation(), look, speed * dt * 16.0f));
}

void Cameralook::LateUpdate() {
    LevelStage* level = CurrentLevel();
    if (level && level->isWorldMode) return;
    LimbControl* control = LevelController();
    PlayerIKSetup* rig = control ? control->playerIKSetup.get() : nullptr;
    if (!dummy || !rig || !rig->defaultCameraTarget) return;
    dummy->SetPositionAndRotation(rig->defaultCameraTarget->position(), rig->defaultCameraTarget->rotation());
}

}  // namespace game
