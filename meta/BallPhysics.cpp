/*
 * Takes a waiting ball through aiming, touch, launch and result. While canMoveAnyMore is set,
 * Update may keep rewriting the ball's position, its aim or its launch speed, depending on the
 * ball type; the touch clears that flag and launches with what was last written. Trigger and
 * collision contacts both end in Contact, which tells the player's touch from the goal. goalMet_
 * records a real meeting, while iscollideWithGoal may be only an aim, so one can't stand in for
 * the other.
 */
#include "meta/BallPhysics.h"

#include "character/CharacterAnimationTrigger.h"
#include "character/Cameralook.h"
#include "character/LevelContext.h"
#include "meta/BallLaunch.h"
#include "meta/SpeedoMeter.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "meta/ShowList.h"

namespace game {

using platform::Vector3;

namespace {

void ClearCameraLookAt() {
    if (Cameralook* camera = GameplayCamera()) camera->lookAt = false;
}

}  // namespace

void BallPhysics::OnEnable() {
    freezeToken_ = CharacterAnimationTrigger::OnFreezeAction.Add([this] { OnFreezeAction(); }, this);
}

// The event is static and the handler captures `this`, so it has to come off before the ball goes
// away.
void BallPhysics::OnDisable() { CharacterAnimationTrigger::OnFreezeAction.Remove(freezeToken_); }

// Only the registered ball aims when a character freezes its action.
void BallPhysics::OnFreezeAction() {
    if (Instance() == this) StartAiming();
}

void BallPhysics::StartAiming() {
    canMoveAnyMore = true;
    if (footBallCollider) footBallCollider->SetTrigger(false);
}

void BallPhysics::Start() {
    // The football sweep overwrites targetPosition, so the scene's aim is kept here for the sweep
    // to return to.
    _target = targetPosition;
    if (!rb) rb = GetComponent<platform::Rigidbody>();
    if (rb) {
        rb->SetFreezeRotation(true);
        rb->SetConstraints(platform::RigidbodyConstraints::FreezeAll);
    }
    if (!meshRenderer) meshRenderer = GetComponent<platform::MeshRenderer>();
    if (ballType == BallType::BowlingBall) {
        if (meshRenderer) meshRenderer->SetEnabled(false);
        ClearCameraLookAt();
    } else if (ballType == BallType::GolfBall && footBallCollider) {
        footBallCollider->SetTrigger(true);
    }
}

void BallPhysics::Update() {
    if (ballType == BallType::BowlingBall && LevelController()) {
        platform::Log::Dev("Not Looking At Camera");
        ClearCameraLookAt();
    }
    // Development shortcut: space launches a waiting ball.
    if (platform::Input::GetKeyDown(platform::KeyCode::Space) && !isMoving) StartBallMovement();
    if (!canMoveAnyMore) return;
    switch (ballType) {
        case BallType::FootBall: TweenFootBallLeftAndRight(false); break;
        case BallType::GolfBall: SetGolfBallTarget(); break;
        case BallType::BowlingBall: TweenFootBallLeftAndRight(true); break;
        case BallType::BasketBall: break;
    }
}

void BallPhysics::TweenFootBallLeftAndRight(bool followTarget) {
    const platform::Ref<platform::Transform>& end = movingRight ? rightSide : leftSide;
    if (!end || !leftSide || !rightSide) return;
    const Vector3 at = Vector3::MoveTowards(transform().position(), end->position(),
                                            movementSpeed * platform::Time::deltaTime);
    transform().SetPosition(at);
    if (followTarget) {
        if (targetPosition) targetPosition->SetPosition(at);
    } else {
        const float span = Vector3::Distance(leftSide->position(), rightSide->position());
        // r is the share of the span still ahead, in percent. With ends 4 apart and the default
        // tolerance of 70, 3 left gives 75 and aims at the goal; 2 left gives 50 and aims at the
        // side target. Ends on the same spot give 0 instead of a division by zero.
        const float r = span > 0.0f ? Vector3::Distance(at, end->position()) / span * 100.0f : 0.0f;
        iscollideWithGoal = r >= footBallHitTolerance;
        targetPosition = iscollideWithGoal ? _target : (movingRight ? rightTargetPos : leftTargetPos);
    }
    if (Vector3::Distance(at, end->position()) < kEndReached) movingRight = !movingRight;
}

// Runs each frame while aiming, so the grade read last before the touch decides the shot. Without
// a meter the aim and speed stay as they were.
void BallPhysics::SetGolfBallTarget() {
    const SpeedoMeter* meter = SpeedoMeter::Instance();
    if (!meter) return;
    switch (meter->GetStatus()) {
        case SpeedoMeter::SpeedoMeterStatus::Bad:
            targetPosition = poorShotPoint;
            initialVelocity = golf_poorVel;
            break;
        case SpeedoMeter::SpeedoMeterStatus::Average:
            targetPosition = averageShotPoint;
            initialVelocity = golf_avgVel;
            break;
        case SpeedoMeter::SpeedoMeterStatus::Good:
            targetPosition = goodShotPoint;
            initialVelocity = golf_goodVel;
            break;
    }
}

void BallPhysics::TrunOnParticles() {
    if (trunOnParticles) ShowAll(particles, true);
}

void BallPhysics::CollideWithObject(platform::GameObject* toucher, platform::Transform* ballPos) {
    if (wasCollideWithBall) return;
    TrunOnParticles();
    OnBallCollide.Invoke();
    wasCollideWithBall = true;
    if (ballType == BallType::BowlingBall) {
        if (meshRenderer) meshRenderer->SetEnabled(true);
        // The aim keeps the position the sweep last gave it while the ball moves to ballPos; the
        // gap between the two gives the launch its direction.
        if (ballPos) transform().SetPositionAndRotation(ballPos->position(), ballPos->rotation());
    } else if (ballType == BallType::GolfBall && toucher) {
        if (auto* club = toucher->GetComponent<platform::CapsuleCollider>()) club->SetEnabled(false);
    }
    canMoveAnyMore = false;
    // The constraints have to go before the launch, since a fully frozen body would not move.
    if (rb) {
        rb->SetFreezeRotation(false);
        rb->SetConstraints(platform::RigidbodyConstraints::None);
    }
    if (footBallCollider) footBallCollider->SetRadius(footBallColliderRadius);
    StartBallMovement();
    // With animEndIndex 0 no timed check starts, and a miss is then reported only through
    // CheckGameState.
    if (animEndIndex != 0) {
        playerTriggers.push_back(toucher);
        CheckIfCollideWithGoal();
    }
}

void BallPhysics::StartBallMovement() {
    isMoving = true;
    if (!rb) return;
    const Vector3 aim = targetPosition ? targetPosition->position() : transform().position();
    // Gravity goes in as a positive magnitude. At speed 10 and gravity 9.81, a level aim 5 units
    // away leaves at about 14.7 degrees. Without a target the aim is the ball's own position,
    // which gives zero velocity and leaves only the spin.
    rb->SetVelocity(BallLaunch::Velocity(transform().position(), aim, initialVelocity,
                                         platform::Physics::gravity().magnitude()));
    rb->AddTorque(Vector3(platform::Random::Range(-kSpinImpulse, kSpinImpulse), 0.0f,
                          platform::Random::Range(-kSpinImpulse, kSpinImpulse)),
                  platform::ForceMode::Impulse);
}

void BallPhysics::CheckIfCollideWithGoal() { StartCoroutine(MissCheck()); }

// A ball that met no "Goal" object within the time is a miss, whatever it was aimed at.
platform::Sequence BallPhysics::MissCheck() {
    co_await platform::WaitForSeconds(kMissCheckSeconds);
    if (!goalMet_) Report(false);
}

void BallPhysics::CheckGameState() { Report(iscollideWithGoal); }

void BallPhysics::Report(bool goal) {
    if (reported_) return;
    // Set before the event is raised, so a listener that leads back here can't report a second
    // result.
    reported_ = true;
    OnBallHit.Invoke(goal);
}

void BallPhysics::ResetBallProps() {
    movingRight = false;
    canMoveAnyMore = false;
}

void BallPhysics::OnTriggerEnter(platform::Collider& other) { Contact(other.gameObject()); }

void BallPhysics::OnCollisionEnter(platform::Collision& collision) {
    if (collision.gameObject) Contact(*collision.gameObject);
}

void BallPhysics::Contact(platform::GameObject& other) {
    if (other.CompareTag("Goal")) {
        iscollideWithGoal = true;
        goalMet_ = true;
        Report(true);
    }
    if (other.CompareTag("Player")) {
        CollideWithObject(&other, nullptr);
        OnHitByPlayer.Invoke();
    }
}

}  // namespace game
