#include "meta/BallCameraController.h"

#include "meta/BallPhysics.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "meta/WiggleEffect.h"
#include "shell/Shown.h"

#include <limits>

namespace game {

using platform::Quaternion;
using platform::Vector3;

void BallCameraController::SetEnabled(const std::vector<platform::Ref<platform::MonoBehaviour>>& list, bool on) {
    for (const auto& c : list)
        if (c) c->SetEnabled(on);
}

void BallCameraController::OnEnable() { wasFollowing = false; }

void BallCameraController::Start() { SetupGameplay(); }

void BallCameraController::SetupGameplay() {
    BallPhysics* ball = BallPhysics::Instance();
    if (!ball) return;
    target = &ball->transform();
    currentGame = MetaGameType::Football;
    ball->OnBallCollide.Remove(ballToken_);
    ballToken_ = ball->OnBallCollide.Add([this] { Instance_OnBallCollide(); }, this);
}

void BallCameraController::OnDestroy() {
    ComponentSingleton<BallCameraController>::OnDestroy();
    if (BallPhysics* ball = BallPhysics::Instance()) ball->OnBallCollide.Remove(ballToken_);
}

void BallCameraController::Instance_OnBallCollide() {
    canMove = true;
    SetEnabled(otherCameras, false);
}

void BallCameraController::ResetCamera() {
    canMove = false;
    wasFollowing = false;
    shouldLookAtBall = false;
    useFocusOnTarget = false;
    useRotateAround = false;
    SetEnabled(otherCameras, true);
}

void BallCameraController::SetWarpParticleState(bool state) { Show(cameraWrapParticles, state); }

void BallCameraController::OnTriggerEnter(platform::Collider& other) {
    if (other.gameObject().CompareTag("BallCameraDeadZone")) SetCanMove(false);
}

// One refocus per stop: a dead zone met again (or a second stop) while one is
// scheduled does not schedule another.
void BallCameraController::SetCanMove(bool state) {
    if (useFocusOnTarget && !refocusPending_) {
        refocusPending_ = true;
        StartCoroutine(Refocus());
    }
    canMove = state;
}

platform::Sequence BallCameraController::Refocus() {
    co_await platform::WaitForSecondsRealtime(delay);
    refocusPending_ = false;
    smoothSpeed = smoothSpeedOnFocus;
    canMove = true;
    OnCameraFocus.Invoke();
    co_await platform::WaitForSecondsRealtime(kFocusOffsetDelay);
    offset = focusOffSet;
}

void BallCameraController::PlayBowlingCutScene(platform::Ref<platform::Transform> bowlingPinsPov,
                                               platform::Ref<platform::Transform> logoPov,
                                               platform::Ref<platform::Transform> playerPov,
                                               std::function<void()> onComplete) {
    StartCoroutine(BowlingCutScene(bowlingPinsPov, logoPov, playerPov, std::move(onComplete)));
}

// The components of `objsToTurnOff` stay off after it: the bowling game turns them on.
platform::Sequence BallCameraController::BowlingCutScene(platform::Ref<platform::Transform> pins,
                                                         platform::Ref<platform::Transform> logo,
                                                         platform::Ref<platform::Transform> player,
                                                         std::function<void()> onComplete) {
    SetEnabled(objsToTurnOff, false);
    platform::Transform& t = transform();
    if (pins) t.SetPositionAndRotation(pins->position(), pins->rotation());
    co_await platform::WaitForSecondsRealtime(kPinsHold);
    OnPinsInView.Invoke();
    co_await platform::WaitForSecondsRealtime(kPinsShown);
    if (logo) {
        t.SetRotation(logo->rotation());
        platform::Tween toLogo = platform::Tweens::Move(t, logo->position(), kToLogo);
        toLogo.SetEase(platform::Ease::OutSine);
        co_await toLogo;
    }
    if (player) {
        platform::Tweens::Rotate(t, player->eulerAngles(), kTurnToPlayer).SetEase(platform::Ease::Linear);
        platform::Tween toPlayer = platform::Tweens::Move(t, player->position(), kToPlayer);
        toPlayer.SetEase(platform::Ease::Linear);
        co_await toPlayer;
    }
    if (onComplete) onComplete();
}

platform::Transform* BallCameraController::RestingView() const {
    switch (currentGame) {
        case MetaGameType::Football: return footBallGoalPrev.get();
        case MetaGameType::Golf: return golfGroundPrev.get();
        case MetaGameType::Bowling: return prevTarget.get();
    }
    return nullptr;
}

void BallCameraController::EaseToRest(float dt) {
    if (currentGame != MetaGameType::Bowling) prevTarget = RestingView();
    if (!prevTarget) return;
    const float k = platform::Mathf::Clamp01(dt * prevFollowSpeed);
    platform::Transform& t = transform();
    t.SetPosition(Vector3::Lerp(t.position(), prevTarget->position(), k));
    t.SetRotation(Quaternion::Lerp(t.rotation(), prevTarget->rotation(), k));
}

void BallCameraController::Follow(float dt) {
    platform::Transform& t = transform();
    if (useFollowTarget) {
        t.SetPosition(Vector3::Lerp(t.position(), target->position(), platform::Mathf::Clamp01(smoothSpeed)));
        t.SetRotation(
            Quaternion::Slerp(t.rotation(), target->rotation(), smoothRotationSpeed * platform::Time::fixedDeltaTime));
    } else if (useRotateAround) {
        t.RotateAround(target->position(), target->up(), rotationSpeed * dt);
    } else {
        wasFollowing = true;
        t.SetPosition(Vector3::SmoothDamp(t.position(), target->position() + offset, velocity, smoothSpeed,
                                          std::numeric_limits<float>::infinity(), dt));
        if (shouldLookAtBall) t.LookAt(target->position());
    }
}

void BallCameraController::Update() {
    const float dt = platform::Time::deltaTime;
    if (!canMove && wasFollowing) EaseToRest(dt);
    if (!target || !canMove) return;
    Follow(dt);
}

void BallCameraController::LateUpdate() {
    if (useWiggle) WiggleEffect::Shake(wiggle, transform(), platform::Time::deltaTime);
}

}  // namespace game
