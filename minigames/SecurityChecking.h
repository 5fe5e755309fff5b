#pragma once
// The security-scan level: at the check (`ScanthePlayer`, bound to the check's trigger)
// the character raises its arms, the camera moves to a close view and the player drags
// a magnifying glass over the character; the pointer's dragged length fills the
// completion bar, and past the total the character is let through (`LetHimGo`) and
// the level is won two seconds later.
#include "platform/animation/AnimatorController.h"
#include "platform/ik/Rig.h"
#include "platform/math/Vector2.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Sequence.h"

#include <memory>

namespace game {

class SecurityChecking : public platform::MonoBehaviour {
public:
    static constexpr float kCameraMoveSeconds = 1.5f;

    platform::Ref<platform::Transform> cameraPoint;
    platform::Ref<platform::GameObject> magnifyingGlass;
    platform::Ref<platform::Rig> rig;
    platform::Ref<platform::Transform> magnifyingPoint;
    platform::Ref<platform::Transform> handTarget;
    platform::Ref<platform::GameObject> camera;
    platform::Ref<platform::GameObject> player;
    bool scanIt = false;
    float moveSpeed = 1.0f;
    float minXPosition = -1.0f, maxXPosition = 1.0f;
    float minZPosition = -10.0f, maxZPosition = 10.0f;
    platform::Vector2 startTouchPosition, currentTouchPosition;
    bool isDragging = false;
    float totalScanningValue = 50.0f;
    float currentScanningValue = 0.0f;
    // The character's poses in this level: "Action" 1 arms up for the scan, 2 walks on.
    std::shared_ptr<platform::AnimatorController> characterAnimations;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void StartLevel();
    void ScanthePlayer();
    void SetCameraMechanism();
    void LetHimGo();
    void winit();
    // One frame of a held drag: the pointer moved from the last position to `to`.
    void DragTo(platform::Vector2 to);

private:
    platform::Sequence TurnToTheCheck();
    platform::Sequence Scan();
    platform::Sequence MoveCamera(platform::Ref<platform::Transform> to, float duration);
    // The arm rig and hand target: the level's, else the character's own.
    void TakeCharacterArm();
};

}  // namespace game
