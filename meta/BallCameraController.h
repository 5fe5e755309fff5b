#pragma once
// The camera of the ball games. Once the ball is first touched it takes over from
// the other camera components (`otherCameras`) and follows the ball: rigidly
// (`useFollowTarget`), orbiting it (`useRotateAround`) or, by default, with a smooth
// spring toward the ball plus `offset`. A "BallCameraDeadZone" trigger met by the
// camera's own trigger volume stops it; a stopped camera eases to its game's resting
// view and, with `useFocusOnTarget`, refocuses on the ball `delay` seconds later
// (real time). While `useWiggle` is set it shakes. `ResetCamera` gives the camera
// back to the other camera components. The cut-scenes are scripted moves: golf's
// flight to the portals' view while they open (and back), bowling's tour of the lane
// (the pins, raising `OnPinsInView` for their animation, the logo, then down to the
// player's view), and the fire brigade's opening sweep, helicopter focus and orbit.
// A ball camera that carries a camera of its own is the screen's camera while it is
// enabled: the other cameras tagged "MainCamera" are off until it goes.
#include "meta/MetaTypes.h"
#include "meta/Wiggle.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Event.h"
#include "platform/scene/Sequence.h"
#include "shell/ComponentSingleton.h"

#include <functional>
#include <vector>

namespace platform {
class Camera;
}

namespace game {

class GolfBall;

class BallCameraController : public ComponentSingleton<BallCameraController> {
public:
    static constexpr float kFocusOffsetDelay = 6.0f;
    static constexpr float kPinsHold = 1.5f, kPinsShown = 2.0f;
    static constexpr float kToLogo = 1.0f, kTurnToPlayer = 1.0f, kToPlayer = 2.0f;
    static constexpr float kGolfStartDelay = 1.0f;
    static constexpr float kGolfTurn = 1.0f, kGolfFly = 1.2f, kGolfBack = 1.0f, kGolfAfterPortals = 0.2f;
    static constexpr float kGolfQuickWait = 0.3f, kGolfQuickBack = 0.2f, kGolfSettle = 0.1f;
    static constexpr float kFireSnapSpeed = 10.0f, kFixedViewSpeed = 15.0f, kFireOrbitSpeed = 1.5f;
    static constexpr float kFireToPov = 1.0f, kFireToOrbit = 2.0f;
    static constexpr float kHelicopterHold = 5.0f, kHelicopterCloseIn = 3.0f;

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
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider& other) override;

    void SetupGameplay();
    void SetupCamera(GolfBall& ball);
    void OnGameStart();
    void Instance_OnBallCollide();
    void DoFinalGolfPos();
    void SetCanMove(bool state);
    void ResetCamera();
    void SetWarpParticleState(bool state);
    // One step toward the resting view at once (the bowling ball meeting the pins).
    void RestViewStep();
    void PlayBowlingCutScene(platform::Ref<platform::Transform> bowlingPinsPov, platform::Ref<platform::Transform> logoPov,
                             platform::Ref<platform::Transform> playerPov, std::function<void()> onComplete);
    void PlayGolfCutScene();
    void PlayGolfCutScene2ndTime(int attempts);
    void PlayFireBrigadeCutScene();
    void FireBrigade_SetInitialCamera();
    void FireBrigade_StartRotating();
    void FireBrigade_FocusOnHelicopter(platform::Ref<platform::Transform> helicopter);
    void FireBrigade_SetCameraToFrontPov();
    void FireBrigade_SetCameraToBackPov();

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
    platform::Sequence GolfCutScene();
    platform::Sequence GolfCutScene2ndTime(int attempts);
    platform::Sequence FireBrigadeScript();
    // Rigid-follow onto a point, snapping (the fire brigade's fixed views).
    void FollowRigidly(platform::Transform* point);
    // Smooth-follow toward the fire brigade's chosen view, looking at it.
    void FollowFireView();
    void OrbitFireCentre();
    void FixedFireView(bool front);
    static void SetEnabled(const std::vector<platform::Ref<platform::MonoBehaviour>>& list, bool on);
    void TakeScreen();
    void GiveScreenBack();

    bool refocusPending_ = false;
    platform::EventToken ballToken_, golfHitToken_, startToken_;
    std::vector<platform::Ref<platform::Camera>> screenCameras_;  // switched off while this one shows
};

}  // namespace game
