/*
 * Turns the club's contact into a computed launch, then follows the ball through the portals to
 * the end of the attempt. Start subscribes to the camera and UI events, and OnDestroy removes
 * those handlers. OnTriggerEnter routes the contacts: the player's go through ClubHit to Launch,
 * the goals' through PortalPassed to WinAttempt, which schedules EndAttempt. EndAttempt and
 * NextAttempt are static and hold no ball, so they can run across a restart; `attempts` and
 * `continuing_` carry the state to the next ball. LaunchVelocity finds its speed by simulating
 * flights with HeightAt.
 */
#include "meta/GolfBall.h"

#include "character/CharacterAnimationTrigger.h"
#include "character/Cameralook.h"
#include "character/LevelContext.h"
#include "character/LevelStage.h"
#include "core/IKControll.h"
#include "platform/scene/SceneManager.h"
#include "core/UIObjectContainer.h"
#include "meta/BallCameraController.h"
#include "meta/GolfPortalEffect.h"
#include "meta/MetaFeedback.h"
#include "meta/UIManager.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"
#include "meta/ShowList.h"
#include "platform/core/Time.h"

#include <optional>

namespace game {

using platform::Vector3;

namespace {

constexpr int kMaxFlightSteps = 3000;  // a minute of flight

// Height of a ball launched at (horizontal, vertical) speed once it covered `reach`
// horizontally, stepped as the physics steps it (gravity, then the drag's damping,
// then the move) with `slow` the speed kept each step; nothing when it never gets there.
std::optional<float> HeightAt(float reach, float vh, float vv, float g, float slow, float dt) {
    float x = 0.0f, y = 0.0f;
    for (int step = 0; step < kMaxFlightSteps; ++step) {
        vv = (vv - g * dt) * slow;
        vh *= slow;
        const float nx = x + vh * dt, ny = y + vv * dt;
        // The step that crosses `reach` is interpolated: with x 9.9, nx 10.1 and reach 10 the
        // result lies halfway between y and ny. The divisor is positive because x is still short
        // of `reach` here.
        if (nx >= reach) return y + (ny - y) * (reach - x) / (nx - x);
        x = nx;
        y = ny;
    }
    return std::nullopt;
}

}  // namespace

// Splits the way to the aim into level distance and rise, then searches for the speed whose
// simulated arc passes the aim's distance at the aim's height.
Vector3 GolfBall::LaunchVelocity(const Vector3& from, const Vector3& aim, float angle, float g, float drag,
                                 float force) {
    Vector3 flat = aim - from;
    const float rise = flat.y;
    flat.y = 0.0f;
    const float reach = flat.magnitude();
    // An aim straight above or below leaves no level direction to divide by further down, so the
    // ball gets no velocity at all.
    if (reach < 0.00001f) return Vector3();
    const float theta = angle * platform::Mathf::Deg2Rad;
    const float c = std::cos(theta), s = std::sin(theta);
    // The platform's drag keeps speed ÷ (1 + drag·dt) each fixed step.
    const float dt = platform::Time::fixedDeltaTime;
    const float slow = 1.0f / (1.0f + drag * dt);
    // Bisection on the speed: the arc's height over the aim rises with it.
    float low = 0.0f, high = 1.0f;
    // Doubles the speed until the arc clears the aim, which brackets the answer: if 11 is needed,
    // the loop stops with low 8 and high 16.
    for (int i = 0; i < 60; ++i) {
        const std::optional<float> h = HeightAt(reach, high * c, high * s, g, slow, dt);
        if (h && *h >= rise) break;
        low = high;
        high *= 2.0f;
    }
    // Each pass halves the bracket, 8 to 16 becoming 8 to 12 when 12 clears the aim. A flight that
    // never covers the distance counts as too slow, like one that arrives too low.
    for (int i = 0; i < 60; ++i) {
        const float mid = 0.5f * (low + high);
        const std::optional<float> h = HeightAt(reach, mid * c, mid * s, g, slow, dt);
        (h && *h >= rise ? high : low) = mid;
    }
    const Vector3 along = flat / reach;
    // The force scales the speed, not the distance: 0.6 gives a factor of 1 and lands on the aim,
    // 0.3 launches at half the speed.
    return (along * (high * c) + Vector3::up * (high * s)) * (force / kGoodShot);
}

// Pads 57 to "057 YARDS" and cuts 1234 to "123 YARDS". PlayHackerEffect indexes the first three
// characters, so the text must never have fewer.
std::string GolfBall::YardsText(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return text.substr(0, 3) + " YARDS";
}

void GolfBall::OnEnable() { _instance = this; }

void GolfBall::Start() {
    rb = GetComponent<platform::Rigidbody>();
    ballCollider = GetComponent<platform::SphereCollider>();
    ShowAll(objsToShowOnHit, false);
    ShowAll(objsToShowOnWin, false);
    if (BallCameraController* camera = BallCameraController::Instance()) {
        camera->SetupCamera(*this);
        focusToken_ = camera->OnCameraFocus.Add([this] { Instance_OnCameraFocus(); }, this);
        camera->SetupGameplay();
    }
    // Kept so that OnDestroy can give the gameplay camera its speed back.
    if (Cameralook* look = GameplayCamera()) cameraPrevSpeed = look->speed;
    if (UIManager* ui = UIManager::Instance()) startToken_ = ui->OnGameStart.Add([this] { OnGameStart(); }, this);
    // EndAttempt sets `continuing_` just before its restart; without it this is a fresh visit and
    // the count starts over. Clearing the flag here makes it good for one load, and the markers
    // below need the settled count.
    if (!continuing_) attempts = 0;
    continuing_ = false;
    ShowMarkedAttempts();
}

// A ball of the second attempt shows the first one marked on its panel.
void GolfBall::ShowMarkedAttempts() const {
    UIManager* ui = UIManager::Instance();
    if (!ui || attempts == 0) return;
    Show(ui->golfUi.golfPanel, true);
    for (int i = 0; i < attempts && size_t(i) < ui->golfUi.golfBalls.size(); ++i) Show(ui->golfUi.golfBalls[size_t(i)], true);
}

// `attempts` reaches 2 with the second win and returns to 0 in EndAttempt, so the menu buttons are
// held hidden in between.
void GolfBall::LateUpdate() {
    if (attempts <= 1) return;
    if (IKControll* game = IKControll::instance.get()) Show(game->MainMenuButtons, false);
}

void GolfBall::OnDestroy() {
    if (Cameralook* look = GameplayCamera()) look->speed = cameraPrevSpeed;
    if (UIManager* ui = UIManager::Instance()) ui->OnGameStart.Remove(startToken_);
    if (BallCameraController* camera = BallCameraController::Instance()) camera->OnCameraFocus.Remove(focusToken_);
    IBall<GolfBall>::OnDestroy();
}

void GolfBall::OnGameStart() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    Show(ui->golfUi.golfPanel, true);
    ShowText(ui->golfUi.attemptsTxt, "ATTEMPT 1");
}

void GolfBall::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& entry = other.gameObject();
    if (entry.transform().root().gameObject().CompareTag("Player")) {
        ClubHit(entry);
    } else if (entry.CompareTag("BallCameraDeadZone")) {
        if (BallCameraController* camera = BallCameraController::Instance()) camera->SetCanMove(false);
    } else if (entry.CompareTag("Goal")) {
        PortalPassed(entry);
    }
}

void GolfBall::ClubHit(platform::GameObject& club) {
    if (UIObjectContainer* hud = UIObjectContainer::Instance()) Show(hud->golfButtton, false);
    Haptic(&VibrationsManager::TriggerWarning);
    PlaySound(&SoundManager::golfHit);
    playerTriggers.emplace_back(&club);
    CheckTargetComplete();
    if (rb) {
        // The body has to be dynamic before Launch at the end of this method, since a kinematic
        // body is not driven by its velocity.
        rb->SetKinematic(false);
        rb->SetUseGravity(true);
    }
    if (LimbControl* control = LevelController()) control->HideTaskTutorials();
    ShowAll(objsToShowOnHit, true);
    // The delayed call holds the collider's reference instead of the ball, and does nothing if the
    // collider is gone when the second has passed.
    platform::Ref<platform::SphereCollider> collider = ballCollider;
    platform::Tweens::DelayedCall(kHitSettle, [collider] {
        if (!collider) return;
        collider->SetTrigger(false);
        collider->SetRadius(kFlightRadius);
    }, true);
    OnHitByPlayer.Invoke();
    Launch();
}

void GolfBall::CheckTargetComplete() {
    // Equality makes this run once: with one trigger required, the first contact brings the list
    // to 1 and passes, a second brings it to 2 and returns.
    if (int(playerTriggers.size()) != triggersRequiredToPerformAction) return;
    IKControll* game = IKControll::instance.get();
    if (game && game->player)
        if (auto* body = game->player->GetComponent<platform::Rigidbody>()) body->SetUseGravity(true);
    LevelStage* level = CurrentLevel();
    if (level) level->TaskComplete = true;
    if (level && level->MiniGameProp != -1) SetPlayerAction(0);
    if (Cameralook* look = GameplayCamera()) look->lookAt = true;
    if (game && game->playerAnimController) {
        CharacterAnimationTrigger& character = *game->playerAnimController;
        character.applySpeed = true;
        character.actionIks = actionIks;
        character.DoAction(0);
    }
    if (level) level->SetTask();
}

void GolfBall::Launch() {
    if (!target || !rb) return;
    const float g = platform::Physics::gravity().magnitude();
    rb->SetVelocity(LaunchVelocity(transform().position(), target->position(), launchAngle, g, kFlightDrag, launchForce));
    // Must match the drag given to LaunchVelocity above, or the ball leaves the arc that was
    // solved for it.
    rb->SetDrag(kFlightDrag);
}

void GolfBall::PortalPassed(platform::GameObject& portal) {
    portal.SetActive(false);
    yards += kYardsPerPortal;
    GolfPortalEffect* portals = GolfPortalEffect::Instance();
    // Indices 0 and 1 are the first two portals; the third contact finds `portalIdx` at 2 and
    // wins, with WinAttempt handling the last portal's index itself.
    if (portalIdx <= 1) {
        if (portals) portals->TurnOff({portalIdx});
        ++portalIdx;
        return;
    }
    WinAttempt();
}

void GolfBall::WinAttempt() {
    if (rb) rb->SetKinematic(true);
    Haptic(&VibrationsManager::TriggerSuccess);
    PlaySound(&SoundManager::LevelWinSound);
    ShowAll(objsToShowOnWin, true);
    if (BallCameraController* camera = BallCameraController::Instance()) camera->DoFinalGolfPos();
    Show(yardCanvas, true);
    StartCoroutine(PlayHackerEffect());
    if (GolfPortalEffect* portals = GolfPortalEffect::Instance()) portals->TurnOff({kPortals - 1});
    // Raised before the marker and EndAttempt use it: the first win makes it 1, which shows marker
    // 0.
    attempts = attempts + 1;
    if (UIManager* ui = UIManager::Instance(); ui && size_t(attempts) <= ui->golfUi.golfBalls.size())
        Show(ui->golfUi.golfBalls[size_t(attempts - 1)], true);
    platform::Tweens::DelayedCall(kAttemptEndDelay, [] { EndAttempt(); }, true);
}

void GolfBall::EndAttempt() {
    if (BallCameraController* camera = BallCameraController::Instance()) camera->ResetCamera();
    IKControll* game = IKControll::instance.get();
    // The count already includes the attempt just won, so 1 means another is due and 2 means the
    // level is done.
    if (attempts <= 1) {
        SetMusicPitch(1.0f);
        // Has to be set before either way of restarting, because the next ball's Start reads it
        // and would otherwise reset `attempts` to 0.
        continuing_ = true;
        if (!game) {
            // With no main game to reload the level in place, the scene itself is played again.
            platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().buildIndex());
            return;
        }
        game->SwitchCharacterAndRestart();
        Show(game->MainMenuButtons, false);
        Show(game->StartGamePanal, false);
        platform::Tweens::DelayedCall(kNextAttemptStep, [] { NextAttempt(); }, true);
        return;
    }
    attempts = 0;
    if (UIManager* ui = UIManager::Instance()) {
        Show(ui->golfUi.golfPanel, false);
        ShowAll(ui->golfUi.golfBalls, false);
    }
    SetMusicPitch(1.0f);
    if (LimbControl* control = LevelController()) control->LevelComplete();
}

void GolfBall::NextAttempt() {
    if (UIManager* ui = UIManager::Instance()) ShowText(ui->golfUi.attemptsTxt, "ATTEMPT " + std::to_string(attempts + 1));
    if (IKControll* game = IKControll::instance.get()) game->StartGame();
    // The camera is looked up when the call fires, so it is the one present after the restart.
    platform::Tweens::DelayedCall(kNextAttemptStep, [] {
        BallCameraController* camera = BallCameraController::Instance();
        if (!camera) return;
        if (attempts == 0)
            camera->PlayGolfCutScene();
        else
            camera->PlayGolfCutScene2ndTime(attempts);
    }, true);
}

void GolfBall::Instance_OnCameraFocus() {
    platform::Ref<GolfBall> self = this;
    platform::Tweens::DelayedCall(displayDelay, [self] {
        if (!self) return;
        Show(self->yardCanvas, true);
        self->StartCoroutine(self->PlayHackerEffect());
        if (GolfPortalEffect* portals = GolfPortalEffect::Instance()) portals->TurnOff({0, 1, 2});
    }, true);
}

platform::Sequence GolfBall::PlayHackerEffect() {
    // Every run adds to the running total, so the yards from the camera's focus still count in the
    // roll-up after a win.
    yards += float(platform::Random::Range(10, 50));
    const std::string final = YardsText(int(yards));
    static constexpr char kDigits[] = "1234567890";
    int step = 0, revealed = 0;
    std::string shown(3, ' ');
    // Digits settle from the left, one more every ten steps of 0.1 s. For 237 the 2 is fixed from
    // the first step, the 3 from step 11 and the 7 from step 21; the loop ends after 40 steps,
    // about 4 seconds.
    while (revealed <= 3) {
        co_await platform::WaitForSeconds(0.1f);
        for (int p = 0; p < 3; ++p)
            shown[size_t(p)] = p <= revealed ? final[size_t(p)] : kDigits[platform::Random::Range(0, 10)];
        if (yardTxt) yardTxt->text = shown + " YARDS";
        ++step;
        if (step % 10 == 0) ++revealed;
    }
}

}  // namespace game
