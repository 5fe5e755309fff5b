#pragma once
// One limb target of the character: the scene object the full-body IK solver uses
// as the goal of one limb. While the limb is not with the player it rides on its
// animated reference point; while it is, the player's finger moves it (through its
// limb handle) and may scrub the action animation. After every frame it places its
// limb handle and goal marker on the screen and tints the handle toward green as the
// target nears its goal.
#include "character/IKType.h"
#include "platform/animation/Animator.h"
#include "platform/math/Math.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace game {

class IkTargetMove : public platform::MonoBehaviour {
public:
    IKType iKType = IKType::spine;
    platform::Ref<platform::Transform> ikTarget;
    platform::Ref<platform::RectTransform> uiTarget;
    platform::Ref<platform::RectTransform> uiEndTarget;
    platform::Ref<platform::Transform> endTarget;
    platform::Ref<platform::RectTransform> dummy;
    std::string dummyIKType;
    bool isDragging = false;
    platform::Vector2 lastPosition;
    float maxAnimationSpeed = 1.0f;
    float minAnimationSpeed = -1.0f;
    platform::Ref<platform::Animator> animator;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    // Puts the limb target back on its animated reference point.
    void ResetIK();
    // Whether any limb handle is being dragged directly.
    bool DraggerDrag() const;
    // The limb selected for multi-limb dragging: the first shown handle, or the first
    // shown handle being dragged directly while any handle is.
    IKType DummyIkType() const;

private:
    // The pointer went down or up this frame.
    void TrackPointer();
    // Scrubbing and single-limb drag-anywhere for the current task's action.
    void DriveAction(platform::Vector2 pointer);
    // Multi-limb actions: only the selected limb follows the finger.
    void DriveSelectedLimb(platform::Vector2 pointer);
    // The scrub speed from the finger's horizontal motion since the last frame.
    float ScrubSpeed(platform::Vector2 pointer) const;
    void SetActionSpeed(float value);
    void DragHandle(platform::Vector2 pointer);
    // Clears the anchored drag-anywhere gesture of this limb's handle.
    void ReleaseHandle();
    void ShowScreenMarkers(bool show);
};

}  // namespace game
