/*
 * Drives the camera from a few shared fields: target, offset, smoothSpeed and the mode flags. Ball
 * events, cut-scenes and the fire brigade calls mostly just set these, and Update reads them each
 * frame, following while canMove is set and easing to the resting view once a smooth follow has
 * been stopped. The bowling and golf cut-scenes instead move the transform directly with tweens,
 * and switch off the components in objsToTurnOff so that these don't interfere. Setup subscribes
 * to whichever ball exists, and OnDestroy undoes it.
 */
#include "meta/BallCameraController.h"

#include "core/UIObjectContainer.h"
#include "meta/BallPhysics.h"
#include "meta/BowlingBall.h"
#include "meta/GolfBall.h"
#include "meta/GolfPortalEffect.h"
#include "meta/MetaLevelHolder.h"
#include "meta/UIManager.h"
#include "meta/WaterCannon.h"
#include "platform/camera/Camera.h"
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

void BallCameraController::OnEnable() {
    wasFollowing = false;
    TakeScreen();
}

void BallCameraController::OnDisable() { GiveScreenBack(); }

void BallCameraController::TakeScreen() {
    // Without a camera of its own this component leaves the screen alone, and GiveScreenBack then
    // has nothing to restore.
    const platform::Camera* own = GetComponent<platform::Camera>();
    if (!own) return;
    // The list is held in a local vector, so switching cameras off inside the loop can't disturb
    // the iteration.
    const std::vector<platform::Camera*> live = platform::Camera::allCameras();
    for (platform::Camera* c : live) {
        if (c == own || !c->gameObject().CompareTag("MainCamera")) continue;
        c->SetEnabled(false);
        // Remembering exactly the cameras switched off here lets GiveScreenBack restore those and
        // no others.
        screenCameras_.emplace_back(c);
    }
}

void BallCameraController::GiveScreenBack() {
    for (const auto& c : screenCameras_)
        if (c) c->SetEnabled(true);
    // Emptied so that a second call, or the next enable, starts from nothing; the entries are
    // tested above because a camera may be gone by now.
    screenCameras_.clear();
}

void BallCameraController::Start() { SetupGameplay(); }

void BallCameraController::SetupGameplay() {
    // The football ball takes precedence: while one exists, the golf branch isn't reached.
    // Football also leaves shouldLookAtBall as configured, whereas golf's setup turns it on.
    if (BallPhysics* ball = BallPhysics::Instance()) {
        target = &ball->transform();
        currentGame = MetaGameType::Football;
        ball->OnBallCollide.Remove(ballToken_);
        ballToken_ = ball->OnBallCollide.Add([this] { Instance_OnBallCollide(); }, this);
    } else if (GolfBall* golf = GolfBall::Instance()) {
        // Once each, however often the setup runs (the golf ball runs it too).
        if (UIManager* ui = UIManager::Instance()) {
            ui->OnGameStart.Remove(startToken_);
            startToken_ = ui->OnGameStart.Add([this] { OnGameStart(); }, this);
        }
        SetupCamera(*golf);
    }
}

void BallCameraController::SetupCamera(GolfBall& ball) {
    ball.OnHitByPlayer.Remove(golfHitToken_);
    golfHitToken_ = ball.OnHitByPlayer.Add([this] { Instance_OnBallCollide(); }, this);
    currentGame = MetaGameType::Golf;
    shouldLookAtBall = true;
    target = &ball.transform();
}

void BallCameraController::OnDestroy() {
    ComponentSingleton<BallCameraController>::OnDestroy();
    // The callbacks capture this, so they must not outlive the camera. Each publisher is tested
    // because it may have been destroyed first.
    if (BallPhysics* ball = BallPhysics::Instance()) ball->OnBallCollide.Remove(ballToken_);
    if (GolfBall* golf = GolfBall::Instance()) golf->OnHitByPlayer.Remove(golfHitToken_);
    if (UIManager* ui = UIManager::Instance()) ui->OnGameStart.Remove(startToken_);
}

// Serves both the football's collision and the golf ball's hit. Later touches set the same values
// again, so repeated calls do no harm.
void BallCameraController::Instance_OnBallCollide() {
    canMove = true;
    SetEnabled(otherCameras, false);
}

void BallCameraController::ResetCamera() {
    canMove = false;
    // Clearing this keeps Update from easing toward the resting view while the other camera
    // components are back in control.
    wasFollowing = false;
    shouldLookAtBall = false;
    useFocusOnTarget = false;
    useRotateAround = false;
    SetEnabled(otherCameras, true);
}

// Has a visible effect in the smooth follow alone, the one mode of Follow that reads offset.
void BallCameraController::DoFinalGolfPos() { offset = focusOffSet; }

void BallCameraController::SetWarpParticleState(bool state) { Show(cameraWrapParticles, state); }

void BallCameraController::OnTriggerEnter(platform::Collider& other) {
    // Goes through SetCanMove instead of clearing canMove directly, so that the stop can also
    // schedule a refocus.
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
    // Cleared before the second wait, so a new stop during that wait can schedule its own refocus.
    // With the default delay of 3, the camera moves again at 3 seconds and takes the focus offset
    // at 9.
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
    // The callback is moved into the coroutine's own parameter, so it stays alive across the
    // waits.
    StartCoroutine(BowlingCutScene(bowlingPinsPov, logoPov, playerPov, std::move(onComplete)));
}

// The components of `objsToTurnOff` stay off after it: the bowling game turns them on.
platform::Sequence BallCameraController::BowlingCutScene(platform::Ref<platform::Transform> pins,
                                                         platform::Ref<platform::Transform> logo,
                                                         platform::Ref<platform::Transform> player,
                                                         std::function<void()> onComplete) {
    // With all three views given, the scene lasts 1.5 + 2 + 1 + 2 = 6.5 seconds. A null view skips
    // its own leg, and the callback still runs at the end.
    SetEnabled(objsToTurnOff, false);
    platform::Transform& t = transform();
    if (pins) t.SetPositionAndRotation(pins->position(), pins->rotation());
    co_await platform::WaitForSecondsRealtime(kPinsHold);
    OnPinsInView.Invoke();
    co_await platform::WaitForSecondsRealtime(kPinsShown);
    if (logo) {
        // The rotation jumps to the logo's at once; only the position glides.
        t.SetRotation(logo->rotation());
        platform::Tween toLogo = platform::Tweens::Move(t, logo->position(), kToLogo);
        toLogo.SetEase(platform::Ease::OutSine);
        co_await toLogo;
    }
    if (player) {
        // The turn isn't awaited, so it runs alongside the move: it takes 1 second of the move's
        // 2, and the camera flies the second half already facing the right way.
        platform::Tweens::Rotate(t, player->eulerAngles(), kTurnToPlayer).SetEase(platform::Ease::Linear);
        platform::Tween toPlayer = platform::Tweens::Move(t, player->position(), kToPlayer);
        toPlayer.SetEase(platform::Ease::Linear);
        co_await toPlayer;
    }
    if (onComplete) onComplete();
}

void BallCameraController::OnGameStart() {
    // The delayed call may fire after the camera is destroyed, so it holds a Ref and tests it
    // instead of capturing this.
    platform::Ref<BallCameraController> self = this;
    platform::Tweens::DelayedCall(kGolfStartDelay, [self] {
        if (self) self->PlayGolfCutScene();
    }, true);
}

void BallCameraController::PlayGolfCutScene() {
    // The holder is checked here because GolfCutScene dereferences it without a test.
    if (!useCutScenes || !MetaLevelHolder::Instance()) return;
    StartCoroutine(GolfCutScene());
}

// Out to the portals' view while they open, and back to where the camera was; then the
// action trigger is put back for the swing.
platform::Sequence BallCameraController::GolfCutScene() {
    platform::Transform& t = transform();
    // The pose is saved before anything moves, as it is where the flight returns to.
    const Vector3 pos = t.position(), angles = t.eulerAngles();
    SetEnabled(objsToTurnOff, false);
    if (platform::Transform* view = MetaLevelHolder::Instance()->golfHolder.golfPos.get()) {
        platform::Tweens::Rotate(t, view->eulerAngles(), kGolfTurn).SetEase(platform::Ease::OutSine);
        platform::Tween fly = platform::Tweens::Move(t, view->position(), kGolfFly);
        fly.SetEase(platform::Ease::Linear);
        co_await fly;
    }
    float hold = kGolfAfterPortals;
    if (GolfPortalEffect* portals = GolfPortalEffect::Instance()) {
        portals->PlayPortalEffect();
        // The hold grows with the portals' own delay: one of 1 second gives 1.2 in all, and
        // without portals it stays 0.2.
        hold += portals->EnventualDelay();
    }
    co_await platform::WaitForSecondsRealtime(hold);
    platform::Tweens::Rotate(t, angles, kGolfBack).SetEase(platform::Ease::OutSine);
    platform::Tween back = platform::Tweens::Move(t, pos, kGolfBack);
    back.SetEase(platform::Ease::Linear);
    co_await back;
    co_await platform::WaitForSecondsRealtime(kGolfSettle);
    // Fetched again after the waits, since the holder may have gone or switched to another game
    // meanwhile; the reset is for golf alone.
    MetaLevelHolder* holder = MetaLevelHolder::Instance();
    if (holder && holder->currMeta == MetaLevelHolder::MetaHolderName::Golf) holder->ResetToActual();
    SetEnabled(objsToTurnOff, true);
}

void BallCameraController::PlayGolfCutScene2ndTime(int attempts) { StartCoroutine(GolfCutScene2ndTime(attempts)); }

// The short form for later attempts: no flight out, just the portals and a return to the pose held
// at the call, 0.3 + 0.2 + 0.1 = 0.6 seconds in all.
platform::Sequence BallCameraController::GolfCutScene2ndTime(int attempts) {
    platform::Transform& t = transform();
    const Vector3 pos = t.position(), angles = t.eulerAngles();
    if (GolfPortalEffect* portals = GolfPortalEffect::Instance()) portals->PlayPortalEffect();
    co_await platform::WaitForSecondsRealtime(kGolfQuickWait);
    platform::Tweens::Rotate(t, angles, kGolfQuickBack).SetEase(platform::Ease::OutSine);
    platform::Tween back = platform::Tweens::Move(t, pos, kGolfQuickBack);
    back.SetEase(platform::Ease::Linear);
    co_await back;
    co_await platform::WaitForSecondsRealtime(kGolfSettle);
    if (MetaLevelHolder* holder = MetaLevelHolder::Instance()) holder->ResetToActual();
    SetEnabled(objsToTurnOff, true);
    if (UIObjectContainer* hud = UIObjectContainer::Instance()) Show(hud->golfButtton, attempts == 1);
}

void BallCameraController::PlayFireBrigadeCutScene() {
    canMove = false;
    platform::Transform& t = transform();
    // A position within 0.00001 of the origin counts as not stored yet. The first run records
    // where the camera stands, and later runs start again from that spot.
    if (fb_lastCamPos.sqrMagnitude() < 1e-10f)
        fb_lastCamPos = t.position();
    else
        t.SetPosition(fb_lastCamPos);
    Show(waterCannon, false);
    if (WaterCannon* cannon = WaterCannon::Instance()) cannon->canShoot = false;
    MetaLevelHolder* holder = MetaLevelHolder::Instance();
    // Without cut-scenes the method ends here, with the camera stopped, the cannon hidden and
    // shooting off.
    if (!useCutScenes || !holder) return;
    SetEnabled(objsToTurnOff, false);
    shouldLookAtBall = false;
    FollowRigidly(holder->fireBrigadeHolder.startCameraPos.get());
    StartCoroutine(FireBrigadeScript());
}

platform::Sequence BallCameraController::FireBrigadeScript() {
    // The rigid view holds for 1 second and the fire view for 2, so the orbit begins 3 seconds
    // after the start.
    co_await platform::WaitForSecondsRealtime(kFireToPov);
    FollowFireView();
    co_await platform::WaitForSecondsRealtime(kFireToOrbit);
    OrbitFireCentre();
}

void BallCameraController::FollowRigidly(platform::Transform* point) {
    target = point;
    useFollowTarget = true;
    useRotateAround = false;
    // Follow clamps this to 1, so the position lands on the point in a single frame. A null point
    // is harmless: Update does nothing without a target.
    smoothSpeed = kFireSnapSpeed;
    canMove = true;
}

void BallCameraController::FollowFireView() {
    MetaLevelHolder* holder = MetaLevelHolder::Instance();
    if (!holder) return;
    const auto& fire = holder->fireBrigadeHolder;
    useFollowTarget = false;
    useRotateAround = false;
    target = fire.desriedPov;
    // This stays set, but it matters only in the smooth follow, which clearing the two mode flags
    // above selects.
    shouldLookAtBall = true;
    offset = fire.camOffSet;
    smoothSpeed = fire.followSpeed;
    canMove = true;
}

void BallCameraController::OrbitFireCentre() {
    MetaLevelHolder* holder = MetaLevelHolder::Instance();
    if (!holder) return;
    useFollowTarget = false;
    useRotateAround = true;
    target = holder->fireBrigadeHolder.centerPoint;
    smoothSpeed = kFireOrbitSpeed;
}

void BallCameraController::FireBrigade_SetInitialCamera() {
    Show(waterCannon, true);
    if (MetaLevelHolder* holder = MetaLevelHolder::Instance())
        FollowRigidly(holder->fireBrigadeHolder.startCameraPos.get());
}

void BallCameraController::FireBrigade_StartRotating() {
    if (MetaLevelHolder* holder = MetaLevelHolder::Instance())
        FollowRigidly(holder->fireBrigadeHolder.startCameraPos.get());
    platform::Ref<BallCameraController> self = this;
    // The second call is nested in the first so that the orbit is set up only after the fire view
    // has been applied. Each level tests self again, as the camera may go in between.
    platform::Tweens::DelayedCall(0.0f, [self] {
        if (!self) return;
        self->FollowFireView();
        platform::Tweens::DelayedCall(0.0f, [self] {
            if (!self) return;
            Show(self->waterCannon, true);
            self->OrbitFireCentre();
        }, true);
    }, true);
}

void BallCameraController::FireBrigade_FocusOnHelicopter(platform::Ref<platform::Transform> helicopter) {
    // Without a holder the current offset is kept. canMove isn't touched, so the camera must
    // already be moving for the focus to show.
    if (MetaLevelHolder* holder = MetaLevelHolder::Instance()) offset = holder->fireBrigadeHolder.helicopterOffSet;
    useFollowTarget = false;
    useRotateAround = false;
    shouldLookAtBall = true;
    target = helicopter;
    platform::Ref<BallCameraController> self = this;
    platform::Tweens::DelayedCall(kHelicopterHold, [self] {
        if (!self) return;
        // After the 5-second hold, the depth part of the offset shrinks to 0 over 3 seconds while
        // x and y stay. The accessors test self because the tween can outlive the camera.
        platform::Tweens::Float([self] { return self ? self->offset.z : 0.0f; },
                                [self](float z) { if (self) self->offset.z = z; }, 0.0f, kHelicopterCloseIn);
    }, true);
}

void BallCameraController::FireBrigade_SetCameraToFrontPov() { FixedFireView(true); }

void BallCameraController::FireBrigade_SetCameraToBackPov() { FixedFireView(false); }

void BallCameraController::FixedFireView(bool front) {
    MetaLevelHolder* holder = MetaLevelHolder::Instance();
    if (!holder) return;
    const auto& fire = holder->fireBrigadeHolder;
    target = front ? fire.frontPov : fire.backPov;
    // Clamped to 1 in Follow, like the snap speed, so the view is taken in one frame. canMove is
    // left to the caller.
    smoothSpeed = kFixedViewSpeed;
    useFollowTarget = true;
    useRotateAround = false;
}

platform::Transform* BallCameraController::RestingView() const {
    switch (currentGame) {
        case MetaGameType::Football: return footBallGoalPrev.get();
        case MetaGameType::Golf: return golfGroundPrev.get();
        case MetaGameType::Bowling: {
            // Bowling's view belongs to the ball itself, so there is none until a ball exists.
            const BowlingBall* ball = BowlingBall::Instance();
            return ball ? ball->bowlingPov.get() : nullptr;
        }
    }
    return nullptr;
}

void BallCameraController::EaseToRest(float dt) {
    prevTarget = RestingView();
    if (!prevTarget) return;
    // The step is a share of the remaining distance: at speed 1 and a frame of 0.02 seconds, 2
    // percent. The clamp keeps a long frame from overshooting the view.
    const float k = platform::Mathf::Clamp01(dt * prevFollowSpeed);
    platform::Transform& t = transform();
    t.SetPosition(Vector3::Lerp(t.position(), prevTarget->position(), k));
    t.SetRotation(Quaternion::Lerp(t.rotation(), prevTarget->rotation(), k));
}

// Needs a non-null target, which Update checks. Rigid following wins if both mode flags are set.
void BallCameraController::Follow(float dt) {
    platform::Transform& t = transform();
    if (useFollowTarget) {
        t.SetPosition(Vector3::Lerp(t.position(), target->position(), platform::Mathf::Clamp01(smoothSpeed)));
        t.SetRotation(
            Quaternion::Slerp(t.rotation(), target->rotation(), smoothRotationSpeed * platform::Time::fixedDeltaTime));
    } else if (useRotateAround) {
        // The step scales with frame time: 50 at 0.02 seconds turns by 1.
        t.RotateAround(target->position(), target->up(), rotationSpeed * dt);
    } else {
        // Set in this mode alone, so a camera that has only followed rigidly or orbited stays put
        // when stopped instead of easing to rest.
        wasFollowing = true;
        // Here smoothSpeed acts as a smoothing time, so a larger value follows more slowly.
        // velocity carries over between frames and must persist for the motion to stay smooth;
        // infinity means no speed limit.
        t.SetPosition(Vector3::SmoothDamp(t.position(), target->position() + offset, velocity, smoothSpeed,
                                          std::numeric_limits<float>::infinity(), dt));
        if (shouldLookAtBall) t.LookAt(target->position());
    }
}

void BallCameraController::Update() {
    const float dt = platform::Time::deltaTime;
    // Comes before the target test, so a stopped camera can still ease to rest after its target is
    // gone.
    if (!canMove && wasFollowing) EaseToRest(dt);
    if (!target || !canMove) return;
    Follow(dt);
}

void BallCameraController::RestViewStep() {
    // Uses the same condition as Update, so a call in a frame where Update also eases adds a
    // second step.
    if (!canMove && wasFollowing) EaseToRest(platform::Time::deltaTime);
}

void BallCameraController::LateUpdate() {
    // Applied in LateUpdate so that the shake lands on top of the position Update has set for this
    // frame.
    if (useWiggle) WiggleEffect::Shake(wiggle, transform(), platform::Time::deltaTime);
}

}  // namespace game
