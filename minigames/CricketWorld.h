#pragma once
// The cricket level: the character bowls with the ordinary limb drag while the ball sits
// in its hand; the action's completion (bound in the level data) lets the ball go
// (`SetHandsOfBall`), which flies to the batsman's hitting point, and starts the scripted
// camera stops to the batsman (`SetCameraMechanism`), whose bat hands the player then
// steers by dragging; when the bat meets the ball (`GoFinishLevel`) it is struck on a
// high arc into the distance with the camera following, and the level is won.
#include "platform/ik/Rig.h"
#include "platform/math/Vector2.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Sequence.h"

#include <vector>

namespace game {

class Cameralook;

class CricketWorld : public platform::MonoBehaviour {
public:
    static constexpr float kBowlSeconds = 4.0f;
    static constexpr float kFollowSeconds = 3.0f;
    static constexpr float kWinAfterFollow = 1.4f;
    static constexpr float kRollDistance = 40.0f;

    platform::Ref<platform::GameObject> ball;
    platform::Ref<platform::Transform> batHittingPoint, ballEndPoint;
    platform::Ref<platform::GameObject> batsMan;
    platform::Ref<platform::GameObject> trail;
    std::vector<platform::Ref<platform::Transform>> cameraPositions;
    platform::Ref<platform::Transform> rightTarget, leftTraget;
    platform::Ref<platform::Rig> batterRig;
    platform::Ref<platform::GameObject> camera;
    bool placeballatHand = false;
    platform::Ref<Cameralook> look;
    bool controllPlayer = false;
    platform::Ref<platform::Transform> ballPoint;
    float moveSpeed = 1.0f;
    float minXPosition = -1.0f, maxXPosition = 1.0f;
    float minZPosition = -10.0f, maxZPosition = 10.0f;
    platform::Vector2 startTouchPosition, currentTouchPosition;
    bool isDragging = false;
    platform::Ref<platform::Transform> player;
    float timeElapsed = 0.0f;
    float flightDuration = 3.0f;
    platform::Vector3 offset;
    float arcHeight = 5.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void StartLevel();
    void SetHandsOfBall();
    void SetCameraMechanism();
    void GoFinishLevel();
    void ResetCamera(int camIndex);
    // One frame of a held bat drag to `to`.
    void SteerBat(platform::Vector2 to);
    // Where the struck ball rolls on to once its arc has landed: from where it landed,
    // 40 units along its facing.
    static platform::Vector3 RollTarget(const platform::Transform& ball);
    bool Struck() const { return struck_; }

private:
    void HandleTouchInput();
    platform::Sequence Bowl();
    platform::Sequence BattingCamera();
    platform::Sequence TransitionCamera(platform::Ref<platform::Transform> targetPos, float duration);
    platform::Sequence Finish();
    platform::Transform* Stop(size_t i) const { return i < cameraPositions.size() ? cameraPositions[i].get() : nullptr; }

    bool struck_ = false;
};

}  // namespace game
