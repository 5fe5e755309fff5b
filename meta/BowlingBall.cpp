#include "meta/BowlingBall.h"

#include "character/Cameralook.h"
#include "character/LevelContext.h"
#include "core/IKControll.h"
#include "meta/BallCameraController.h"
#include "meta/BallLaunch.h"
#include "meta/BowlingEffect.h"
#include "meta/MetaFeedback.h"
#include "meta/ShowList.h"
#include "meta/UIManager.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"

#include <fmt/format.h>

namespace game {

using platform::Vector3;

void BowlingBall::OnEnable() { _instance = this; }

void BowlingBall::Start() {
    rb = GetComponent<platform::Rigidbody>();
    if (!continuing_) attempts = 0;
    continuing_ = false;
    if (BallCameraController* camera = BallCameraController::Instance()) {
        camera->currentGame = MetaGameType::Bowling;
        pinsToken_ = camera->OnPinsInView.Add([this] { PlayPinsAnim(); }, this);
        camera->PlayBowlingCutScene(bowlingPov, logoPov, playerPov, [self = platform::Ref<BowlingBall>(this)] {
            if (self) self->CutSceneDone();
        });
        camera->useFocusOnTarget = false;
    }
    if (UIManager* ui = UIManager::Instance()) {
        Show(ui->bowlingUi.bowlingPanel, true);
        startToken_ = ui->OnGameStart.Add([this] { Instance_OnGameStart(); }, this);
    }
    ShowMarkedAttempts();
}

// A ball of a later attempt shows the attempts already made on its panel.
void BowlingBall::ShowMarkedAttempts() const {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    for (int i = 0; i < attempts && size_t(i) < ui->bowlingUi.pins.size(); ++i) Show(ui->bowlingUi.pins[size_t(i)], true);
}

void BowlingBall::OnDestroy() {
    ComponentSingleton<BowlingBall>::OnDestroy();
    if (UIManager* ui = UIManager::Instance()) {
        ui->OnGameStart.Remove(startToken_);
        if (ui->bowlingUi.shootBtn) ui->bowlingUi.shootBtn->onClick.RemoveListener(shootToken_);
    }
    if (BallCameraController* camera = BallCameraController::Instance()) camera->OnPinsInView.Remove(pinsToken_);
}

void BowlingBall::PlayPinsAnim() { bowlingAnim.Invoke(); }

// Later attempts start the level by themselves, as its start button did the first time.
// A scene without the main game's start panel (the stand-alone meta scene, started by its
// own tap) starts every attempt here.
void BowlingBall::CutSceneDone() {
    shouldGo = true;
    IKControll* game = IKControll::instance.get();
    if (attempts == 0 && game) {
        Show(game->StartGamePanal, true);
        return;
    }
    if (game) {
        Show(game->StartGamePanal, false);
        game->StartGame();
    }
    Instance_OnGameStart();
}

void BowlingBall::SayNoToLookAt() {
    if (!IKControll::instance) return;
    if (Cameralook* look = GameplayCamera()) look->lookAt = false;
}

void BowlingBall::Update() {
    SayNoToLookAt();
    if (platform::Input::GetKeyDown(platform::KeyCode::Space) && !isMoving) {
        if (arrow) arrow->shouldStop = false;
        StartBallMovement();
    }
}

void BowlingBall::LateUpdate() {
    if (shouldGo) return;
    IKControll* game = IKControll::instance.get();
    if (!game) return;
    Show(game->StartGamePanal, false);
    Show(game->MainMenuButtons, false);
    Show(game->PauseButton, true);
}

std::string BowlingBall::AttemptText(int made) {
    return made == kAttempts - 1 ? "FINAL ATTEMPT" : "ATTEMPT: " + std::to_string(made + 1);
}

// Started by the level's start button or, in later attempts, by the tour's end: not
// before the tour ends, and once each attempt however often it is asked (the shoot
// button gets one handler).
void BowlingBall::Instance_OnGameStart() {
    if (!shouldGo || isMoving) return;
    if (arrow) arrow->OnStart();
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ShowText(ui->bowlingUi.attemptsTxt, AttemptText(attempts));
    platform::Button* shoot = ui->bowlingUi.shootBtn.get();
    if (!shoot) return;
    shoot->gameObject().SetActive(true);
    shoot->onClick.RemoveListener(shootToken_);
    shootToken_ = shoot->onClick.AddListener([self = platform::Ref<BowlingBall>(this)] {
        if (self) self->Shoot();
    });
}

void BowlingBall::Shoot() {
    if (isMoving) return;
    if (arrow) {
        arrow->shouldStop = false;
        arrow->gameObject().SetActive(false);
    }
    if (UIManager* ui = UIManager::Instance(); ui && ui->bowlingUi.shootBtn) ui->bowlingUi.shootBtn->gameObject().SetActive(false);
    PlaySound(&SoundManager::ballRoll);
    StartBallMovement();
    Show(trail, true);
    if (BallCameraController* camera = BallCameraController::Instance()) {
        camera->target = &transform();
        camera->SetCanMove(true);
    }
}

void BowlingBall::StartBallMovement() {
    if (targetPosition && targetPosition->childCount() > 0) targetPosition->GetChild(0)->gameObject().SetActive(false);
    // The aim point stays where the arrow pointed, still part of the level (it goes with it).
    if (arrow && arrow->target) arrow->target->SetParent(arrow->transform().parent(), true);
    isMoving = true;
    if (!rb || !targetPosition) return;
    rb->SetKinematic(false);
    rb->SetUseGravity(true);
    const float g = platform::Physics::gravity().magnitude();
    rb->SetVelocity(BallLaunch::Velocity(transform().position(), targetPosition->position(), initialVelocity, g));
    rb->AddTorque(platform::Vector3(platform::Random::Range(-kSpin, kSpin), 0.0f, platform::Random::Range(-kSpin, kSpin)),
                  platform::ForceMode::Impulse);
    rb->SetAngularVelocity(Vector3::ClampMagnitude(rb->angularVelocity(), kMaxSpin));
}

void BowlingBall::OnTriggerEnter(platform::Collider& other) {
    if (other.gameObject().CompareTag("Goal")) Struck();
}

// One end per attempt: the ball met again with the pins' volume (a bounce, a second
// collider of the volume) ends nothing more.
void BowlingBall::Struck() {
    if (struck_) return;
    struck_ = true;
    PlaySound(&SoundManager::ballStrike);
    if (BallCameraController* camera = BallCameraController::Instance()) {
        camera->SetCanMove(false);
        camera->RestViewStep();
    }
    ShowAll(particles, true);
    platform::Tweens::DelayedCall(kAttemptEndDelay, [] { EndAttempt(); }, true);
}

void BowlingBall::EndAttempt() {
    const int made = attempts;
    if (const BowlingEffect* pins = platform::FindObjectOfType<BowlingEffect>())
        platform::Log::Transcript(fmt::format("bowling: attempt {} knocked {} of {} pins", made + 1, pins->PinsDown(),
                                              pins->pinsEffect.size()));
    attempts = made + 1;
    SetMusicPitch(1.0f);
    IKControll* game = IKControll::instance.get();
    UIManager* ui = UIManager::Instance();
    BallCameraController* camera = BallCameraController::Instance();
    if (made == kAttempts - 1) {
        if (ui) Show(ui->bowlingUi.bowlingPanel, false);
        if (camera) camera->ResetCamera();
        if (game) Show(game->PauseButton, false);
        if (LimbControl* control = LevelController()) control->LevelComplete();
        attempts = 0;
        if (ui) ShowAll(ui->bowlingUi.pins, false);
        return;
    }
    if (ui && size_t(made) < ui->bowlingUi.pins.size()) Show(ui->bowlingUi.pins[size_t(made)], true);
    if (BowlingBall* ball = Instance()) ball->shouldGo = false;
    if (camera) camera->ResetCamera();
    continuing_ = true;
    if (game) {
        game->SwitchCharacterAndRestart();
        return;
    }
    // With no main game to reload the level in place, the scene itself is played again.
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().buildIndex());
}

}  // namespace game
