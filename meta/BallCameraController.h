#pragma once
// The camera of the ball games. Once the ball is first touched it takes over from
// the other camera components (`otherCameras`) and follows the ball: rigidly
// (`useFollowTarget`), orbiting it (`useRotateAround`) or, by default, with a smooth
// spring toward the ball plus `offset`. A "BallCameraDeadZone" trigger met by the
// camera's own trigger volume stops it; a stopped camera eases to its game's resting
// view and, with `useFocusOnTarget`, refocuses on the ball `delay` seconds later
// (real time). While `useWiggle` is set it shakes. `ResetCamera` gives the camera
// back to the other camera components. `PlayBowlingCutScene` is the scripted tour of
// the bowling lane: the pins (raising `OnPinsInView` for their animation), the logo,
// then down to the player's view.
#include "meta/MetaTypes.h"
#include "meta/Wiggle.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Event.h"
#include "platform/scene/Sequence.h"
#include "shell/ComponentSingleton.h"

#include <functional>
#include <vector>

namespace game {

class BallCameraController : public ComponentSingleton<BallCameraController> {
public:
    static constexpr float kFocusOffsetDelay = 6.0f;
    static constexpr float kPinsHold = 1.5f, kPinsShown = 2.0f;
    static constexpr float kToLogo = 1.0f, kTurnToPlayer = 1.0f, kToPlayer = 2.0f;

    platform::Ref<platform::Transform> target;
    float smoothSpeed = 0.125f;
    float smoothRotationSpeed = 0.5f;
    float rotationSpeed = 50.0f;
    platform::Vector3 offset;
    platform::Vector3 velocity;
    bool canMove = false;
    std::vector<platform::Ref<platform::MonoBehaviour>> otherCameras;
    platform::Ref<platform::Transform> footBallGoalPrev, golfGroundPrev;
    float prevFollowSpeed = 1.0f;
    MetaGameType currentGame = MetaGameType::Football;
    bool useFocusOnTarget = false;
    float delay = 3.0f;
    float smoothSpeedOnFocus = 0.2f;
    platform::Vector3 focusOffSet;
    float duration = 2.0f;
    Wiggle wiggle;
    bool useWiggle = false;
    platform::Ref<platform::GameObject> cameraWrapParticles;
    bool shouldLookAtBall = false;
    platform::Event<> OnCameraFocus;
    // The bowling cut-scene holds on the pins: their animation plays now.
    platform::Event<> OnPinsInView;
    bool useFollowTarget = false;
    bool useRotateAround = false;
    platform::Vector3 fb_lastCamPos;
    bool wasFollowing = false;
    platform::Ref<platform::Transform> prevTarget;
    bool useCutScenes = false;
    std::vector<platform::Ref<platform::MonoBehaviour>> objsToTurnOff;
    platform::Ref<platform::GameObject> waterCannon;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider& other) override;

    void SetupGameplay();
    void Instance_OnBallCollide();
    void SetCanMove(bool state);
    void ResetCamera();
    void SetWarpParticleState(bool state);
    void PlayBowlingCutScene(platform::Ref<platform::Transform> bowlingPinsPov, platform::Ref<platform::Transform> logoPov,
                             platform::Ref<platform::Transform> playerPov, std::function<void()> onComplete);

    // A refocus is scheduled and has not happened yet.
    bool RefocusPending() const { return refocusPending_; }

private:
    // The resting view of the game played, or null.
    platform::Transform* RestingView() const;
    void EaseToRest(float dt);
    void Follow(float dt);
    platform::Sequence Refocus();
    platform::Sequence BowlingCutScene(platform::Ref<platform::Transform> pins, platform::Ref<platform::Transform> logo,
                                       platform::Ref<platform::Transform> player, std::function<void()> onComplete);
    static void SetEnabled(const std::vector<platform::Ref<platform::MonoBehaviour>>& list, bool on);

    bool refocusPending_ = false;
    platform::EventToken ballToken_;
};

}  // namespace game
