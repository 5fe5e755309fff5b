/*
 * Turns the player's touch into limb motion and animation scrubbing for one limb target. Update
 * handles press and release first; while the touch lasts it hands the pointer to DriveAction and,
 * with a gameplay camera, to DriveSelectedLimb, then stores it as the base for the next frame's
 * motion. The drag does not move the target directly here: the pointer goes to the Drager on the
 * limb's handle. LateUpdate works the other way, from the target's world position to the screen
 * markers and the tint.
 */
#include "character/IkTargetMove.h"

#include "character/ActionBall.h"
#include "character/ActionIKTrigger.h"
#include "character/CameraAndHitPointOffSet.h"
#include "character/Cameralook.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/Drager.h"
#include "character/LevelContext.h"
#include "character/LimbControl.h"
#include "character/LevelStage.h"
#include "character/Opponent.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "services/Data_Corvane.h"
#include "services/RepeatingIntersitial.h"


namespace game {

using platform::Vector2;
using platform::Vector3;

namespace {

// Null both for an unset handle and for one without a Drager, so callers need a single test.
Drager* HandleOf(const platform::Ref<platform::RectTransform>& handle) {
    return handle ? handle->GetComponent<Drager>() : nullptr;
}

// The camera view's drag data: on the view itself, or on the view whose first child it is.
const CameraAndHitPointOffSet* ViewData(const platform::Transform* view) {
    if (!view) return nullptr;
    if (auto* data = view->GetComponent<CameraAndHitPointOffSet>()) return data;
    return view->parent() ? view->parent()->GetComponent<CameraAndHitPointOffSet>() : nullptr;
}

// The current task's goal is an opponent fighter.
const Opponent* OpponentGoal() {
    platform::GameObject* end = FirstEndTrigger();
    return end ? end->GetComponent<Opponent>() : nullptr;
}

void SetShown(const platform::Ref<platform::RectTransform>& marker, bool shown) {
    if (marker) marker->gameObject().SetActive(shown);
}

}  // namespace

void IkTargetMove::OnEnable() {
    // Forgetting the stored limb lets the next multi-limb drag adopt the current selection instead
    // of taking it for a change of limb.
    dummyIKType.clear();
    ShowScreenMarkers(true);
    if (auto* bridge = GetComponentInParent<CharacterAnimationTrigger>())
        for (const auto& power : bridge->powers)
            if (power) power->SetActive(Data_Corvane::power != 1);
}

void IkTargetMove::OnDisable() {
    dummyIKType.clear();
    ShowScreenMarkers(false);
    // A target hidden in mid-touch gets no Update to see the release, so the drag has to end here
    // or it would resume when shown again.
    isDragging = false;
}

void IkTargetMove::ShowScreenMarkers(bool show) {
    SetShown(uiTarget, show);
    SetShown(uiEndTarget, show);
}

void IkTargetMove::ResetIK() {
    if (ikTarget) transform().SetPosition(ikTarget->position());
}

bool IkTargetMove::DraggerDrag() const {
    LimbControl* control = LevelController();
    if (!control) return false;
    for (const auto& handle : control->targetsStart)
        if (Drager* d = HandleOf(handle); d && d->isDragging) return true;
    return false;
}

// Although const, this changes handles: each one passed over before the chosen handle has its
// `drag` cleared, while later ones are untouched. With handles 1 and 2 shown and 2 dragged
// directly, 1 is cleared and the limb of 2 is returned. Spine is also the answer when nothing
// qualifies, so it does not prove that the spine handle is shown.
IKType IkTargetMove::DummyIkType() const {
    LimbControl* control = LevelController();
    if (!control) return IKType::spine;
    const bool directDrag = DraggerDrag();
    for (const auto& handle : control->targetsStart) {
        Drager* d = HandleOf(handle);
        if (!d) continue;
        if (d->gameObject().activeInHierarchy() && (!directDrag || d->isDragging)) return d->iKType;
        d->drag = false;
    }
    return IKType::spine;
}

void IkTargetMove::Update() {
    if (!animator) animator = GetComponentInParent<platform::Animator>();
    // Runs before the isDragging test so that a press counts in its own frame; lastPosition is
    // then the pointer itself, which makes the first motion 0.
    TrackPointer();
    if (!isDragging) return;
    const Vector3 mouse = platform::Input::mousePosition();
    const Vector2 pointer(mouse.x, mouse.y);
    // A scene without the gameplay camera (the stand-alone meta scene) scrubs the action only;
    // its limbs move by their handles.
    Cameralook* camera = GameplayCamera();
    if (camera && !camera->target) return;
    if (FirstEndTrigger()) {
        DriveAction(pointer);
        if (camera) DriveSelectedLimb(pointer);
    }
    // Stored last, because ScrubSpeed above still needs the previous frame's position.
    lastPosition = pointer;
}

void IkTargetMove::TrackPointer() {
    if (platform::Input::GetMouseButtonDown(0)) {
        isDragging = true;
        const Vector3 mouse = platform::Input::mousePosition();
        lastPosition = Vector2(mouse.x, mouse.y);
        if (RepeatingIntersitial::instance) RepeatingIntersitial::instance->StartShowingAd(false);
    } else if (platform::Input::GetMouseButtonUp(0)) {
        isDragging = false;
        // The animator would otherwise keep the last scrub speed after the finger is gone.
        SetActionSpeed(0.0f);
        // Against an opponent each dragged or idle target frees its own handle; with other goals
        // only the selected limb's target does.
        if (OpponentGoal()) ReleaseHandle();
        if (iKType == DummyIkType()) ReleaseHandle();
    }
}

// The motion is in screen units per frame, not per second, and is clamped to the speed limits.
// With limits -1 and 1, moving from x 300 to 312 gives 12, clamped to 1; in a left view the sign
// flips first, giving -1.
float IkTargetMove::ScrubSpeed(Vector2 pointer) const {
    float d = pointer.x - lastPosition.x;
    Cameralook* camera = GameplayCamera();
    if (const CameraAndHitPointOffSet* view = ViewData(camera ? camera->target.get() : nullptr); view && view->leftView)
        d = -d;
    if (d < minAnimationSpeed) return minAnimationSpeed;
    if (d > maxAnimationSpeed) return maxAnimationSpeed;
    return d;
}

void IkTargetMove::DriveAction(Vector2 pointer) {
    LevelStage* level = CurrentLevel();
    platform::GameObject* end = FirstEndTrigger();
    if (!level || !end) return;
    const ActionIKTrigger* action = end->GetComponent<ActionIKTrigger>();
    const bool singleLimb = action && action->actionIks.size() == 1;
    const float v = ScrubSpeed(pointer);
    const bool opponent = end->GetComponent<Opponent>() != nullptr;
    // Opponents and mini-game levels are settled entirely in this block; the rules for plain goals
    // below never see them.
    if (opponent || level->MiniGameProp != -1) {
        if (level->isMetaGame) {
            // Set after v was computed, so a different lower limit still shaped this frame's speed
            // and the full reverse range applies from the next one.
            minAnimationSpeed = -1.0f;
            SetActionSpeed(v * 0.25f);
        } else if (singleLimb) {
            DragHandle(pointer);
            if (level->MiniGameProp == 0) SetActionSpeed(v);
        } else if (opponent) {
            DragHandle(pointer);
        }
        return;
    }
    // A single limb either scrubs the action or, with moveX, moves its handle. Actions with two or
    // more limbs match no branch here and are left to DriveSelectedLimb.
    if (singleLimb && !action->moveX)
        SetActionSpeed(v);
    else if (singleLimb)
        DragHandle(pointer);
    else if (!action && end->GetComponent<ActionBall>())
        SetActionSpeed(v);
}

void IkTargetMove::DriveSelectedLimb(Vector2 pointer) {
    platform::GameObject* end = FirstEndTrigger();
    const ActionIKTrigger* action = end ? end->GetComponent<ActionIKTrigger>() : nullptr;
    const Opponent* opponent = OpponentGoal();
    const bool multiLimb =
        (action && action->actionIks.size() >= 2) || (opponent && opponent->ExchangeLimbs().size() >= 2);
    if (!multiLimb) return;
    const IKType selected = DummyIkType();
    const std::string selectedName(IKTypeName(selected));
    if (dummyIKType.empty()) dummyIKType = selectedName;
    // Every active target runs this code for itself, and only the one whose limb is selected may
    // go on.
    if (iKType != selected) return;
    // Example: the right hand's target stored "leftHand" while that limb was selected. Once the
    // right hand is selected the names differ, so the touch ends; the handle still gets this
    // frame's pointer, but further dragging needs a new press.
    if (dummyIKType != selectedName) {
        // The selection moved on to this limb: the touch that finished the last one ends here.
        isDragging = false;
        dummyIKType = selectedName;
    }
    DragHandle(pointer);
}

void IkTargetMove::SetActionSpeed(float value) {
    if (animator) animator->SetFloat("ActionSpeed", value);
}

void IkTargetMove::DragHandle(Vector2 pointer) {
    if (Drager* handle = HandleOf(uiTarget)) handle->DragMe(pointer.x, pointer.y, dummy);
}

void IkTargetMove::ReleaseHandle() {
    if (Drager* handle = HandleOf(uiTarget)) handle->drag = false;
}

void IkTargetMove::LateUpdate() {
    LimbControl* control = LevelController();
    // GetIKWeight is true when the weight is 0, so this puts the target back on its reference
    // point only while the limb is not with the player.
    if (control && control->GetIKWeight(iKType)) ResetIK();
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    const Vector3 at = transform().position();
    if (uiTarget) {
        const Vector3 screen = camera->WorldToScreenPoint(at);
        uiTarget->SetPosition(Vector3(screen.x, screen.y, 0.0f));
    }
    if (!endTarget) return;
    const Vector3 goal = endTarget->position();
    if (uiEndTarget) {
        const Vector3 screen = camera->WorldToScreenPoint(goal);
        uiEndTarget->SetPosition(Vector3(screen.x, screen.y, 0.0f));
    }
    if (auto* image = uiTarget ? uiTarget->GetComponent<platform::Image>() : nullptr) {
        // The distance, capped at 1, fills red and blue: 1 or more gives white, 0.25 a light green
        // (0.25, 1, 0.25), and 0 pure green.
        const float t = platform::Mathf::Min(Vector3::Distance(at, goal), 1.0f);
        image->color = platform::Color(t, 1.0f, t, 1.0f);
    }
}

}  // namespace game
