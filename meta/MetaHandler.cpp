/*
 * Carries one football shot from the meter to the end panel and then to the stored progress. Start
 * finds the character and the ball and subscribes to the ball's events; LateUpdate keeps copying
 * the meter's grade into the ball and currentCash, and Update lets the finger drive the kick until
 * OnHitByPlayer sets kicking_. The ball's goal or miss opens a panel, and a claim or a skip
 * records progress once, guarded by rewardGiven_, before the main scene loads.
 */
#include "meta/MetaHandler.h"

#include "core/RewardSpeedoMeter.h"
#include "economy/Wallet.h"
#include "meta/AudioManager.h"
#include "meta/BallCameraController.h"
#include "meta/BallPhysics.h"
#include "meta/ShowList.h"
#include "meta/SpeedoMeter.h"
#include "platform/core/Log.h"
#include "platform/device/ProgressStore.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"
#include "shell/SoundManager.h"
#include "shell/StoreKeys.h"
#include "shell/VibrationsManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

void PlaySound(AudioManager::SoundName name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(name);
}

void PlayClip(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayOneShotClip(sound->*clip);
}

VibrationsManager* Vibrations() { return VibrationsManager::instance.get(); }

// The meta-game controllers read an absent "MetaLevel" as meta level 0.
int StoredMetaLevel() { return keys::MetaLevel.GetOr(keys::MetaLevelDefaultMiniGames); }

void DestroyCollapsibleBanner() {
    if (AdsManager::Instance) AdsManager::Instance->DestroyCollapsibleBanner();
}

}  // namespace

void MetaHandler::Awake() {
    instance = this;
    RewardPanel::football = this;
    if (SoundManager* sound = SoundManager::instance.get();
        sound && sound->bgAudioSource && !sound->bgAudioSource->isPlaying())
        sound->bgAudioSource->Play();
}

void MetaHandler::Start() {
    DestroyCollapsibleBanner();
    Show(character, false);
    Show(newCharacter, true);
    platform::Ref<MetaHandler> self = this;
    if (restartBtn) restartBtn->onClick.AddListener([self] {
        if (self) self->ReStartScene();
    });
    // The kicking foot carries the tag too: the character is the tagged object with the animator.
    for (platform::GameObject* tagged : platform::GameObject::FindGameObjectsWithTag("Player"))
        if (auto* animator = tagged->GetComponent<platform::Animator>()) {
            playerAnimator = animator;
            break;
        }
    if (playerAnimator) playerAnimator->applyRootMotion = false;
    if (speedoMeter) speedoMeter->onClick.AddListener([self] {
        if (self) self->PressMeterButton();
    });
    // Replaces whatever ball was assigned, and must run before HandleBallActions, which subscribes
    // to it. With no ball found, the meter and the scrubbing do nothing.
    ball = platform::FindObjectOfType<BallPhysics>();
    LevelReports::Send(ReportMode(), LevelReports::Status::Start, ReportNumber());
    platform::Log::Transcript(fmt::format("football start: {}", ReportNumber()));
    Show(backButton, StoredMetaLevel() != keys::MetaLevelNone);
    HandleBallActions();
}

void MetaHandler::PressMeterButton() {
    if (!playerAnimator) return;
    // Root motion was off since Start so that the waiting character stays put; the run-up needs it
    // to travel.
    playerAnimator->applyRootMotion = true;
    playerAnimator->SetTrigger("StartGame");
}

void MetaHandler::HandleBallActions() {
    if (!ball) return;
    ball->OnHitByPlayer.Add(this, &MetaHandler::OnHitByPlayer);
    ball->OnBallHit.Add(this, &MetaHandler::Ball_OnBallHit);
}

// ---- the shot ----

void MetaHandler::LateUpdate() { ApplyMeter(); }

// The meter's grade gives the kick's speed and the prize; it keeps its grade once stopped.
void MetaHandler::ApplyMeter() {
    if (!ball || !speedoMeterRef) return;
    switch (speedoMeterRef->GetStatus()) {
        case SpeedoMeter::SpeedoMeterStatus::Good:
            ball->trunOnParticles = true;
            ball->initialVelocity = kGoodVelocity;
            currentCash = kGoodCash;
            break;
        case SpeedoMeter::SpeedoMeterStatus::Average:
            ball->trunOnParticles = true;
            // Drawn anew each frame while the grade is Average, so initialVelocity keeps changing
            // until the ball reads it.
            ball->initialVelocity = platform::Random::Range(kAverageVelocityMin, kAverageVelocityMax);
            currentCash = kAverageCash;
            break;
        case SpeedoMeter::SpeedoMeterStatus::Bad:
            ball->trunOnParticles = false;
            ball->initialVelocity = kBadVelocity;
            currentCash = kBadCash;
            break;
    }
    if (_txt) _txt->text = std::to_string(currentCash);
}

void MetaHandler::Update() { ScrubKick(); }

void MetaHandler::ScrubKick() {
    // Works only while canMoveAnyMore is true and the foot has not yet hit; from the hit on,
    // ActionSpeed belongs to OnHitByPlayer.
    if (!playerAnimator || !ball || !ball->canMoveAnyMore || kicking_) return;
    const float x = platform::Input::mousePosition().x;
    // Starting from the press point makes the first difference 0, so a jump since the last touch
    // does not count.
    if (platform::Input::GetMouseButtonDown(0)) lastPointerX_ = x;
    if (platform::Input::GetMouseButton(0)) {
        // The travel since the last frame, in pixels: 0.4 gives 0.4, 12 to the right gives 1, 12
        // to the left gives -1.
        playerAnimator->SetFloat("ActionSpeed", std::clamp(x - lastPointerX_, -1.0f, 1.0f));
        lastPointerX_ = x;
    } else {
        playerAnimator->SetFloat("ActionSpeed", 0.0f);
    }
}

void MetaHandler::OnHitByPlayer() {
    if (kicking_) return;  // the foot may touch the flying ball again: one kick
    kicking_ = true;
    // ScrubKick has just been shut off by kicking_, so this sets the full speed for the rest of
    // the kick.
    if (playerAnimator) playerAnimator->SetFloat("ActionSpeed", 1.0f);
    VibrationsManager* vibrations = Vibrations();
    if (vibrations) vibrations->TriggerWarning();
    PlaySound(AudioManager::SoundName::FootBallHitSound);
    const SpeedoMeter* meter = SpeedoMeter::Instance();
    if (meter && meter->GetStatus() == SpeedoMeter::SpeedoMeterStatus::Good) TrunOnPowerParticles();
    if (vibrations) vibrations->TriggerVibrate();
    platform::Ref<platform::Animator> kicker = playerAnimator;
    // The lambda captures nothing and takes the animator as a parameter, because a coroutine's
    // parameters live in its frame while captures die with the temporary lambda, before the wait
    // is over.
    StartCoroutine([](platform::Ref<platform::Animator> who) -> platform::Sequence {
        co_await platform::WaitForSeconds(kHideCharacterDelay);
        if (who) who->gameObject().SetActive(false);
    }(kicker));
    if (speedoMeter) speedoMeter->gameObject().SetActive(false);
}

void MetaHandler::TrunOnPowerParticles() {
    if (BallCameraController* camera = BallCameraController::Instance()) camera->useWiggle = true;
    ShowAll(powerParticles, true);
}

void MetaHandler::Ball_OnBallHit(bool goal) {
    if (BallCameraController* camera = BallCameraController::Instance()) camera->useWiggle = false;
    if (goal) {
        ShowAll(footBallParticles, true);
        if (VibrationsManager* v = Vibrations()) v->TriggerSuccess();
        PlaySound(AudioManager::SoundName::FootBallCrowdSound);
        LevelComplete();
        return;
    }
    LevelFail();
    ShowAll(loseParticles, true);
    if (VibrationsManager* v = Vibrations()) v->TriggerFailure();
    PlaySound(AudioManager::SoundName::AwwSound);
}

// ---- the end panels ----

PlayMode MetaHandler::ReportMode() {
    // A stored meta level wins over the mission flag, so a mission is reported only when no meta
    // level is set.
    if (StoredMetaLevel() != keys::MetaLevelNone) return PlayMode::Meta;
    return keys::LoadMisson.Get() == 1 ? PlayMode::SpecialMission : PlayMode::Normal;
}

int MetaHandler::ReportNumber() {
    switch (ReportMode()) {
        // Stored indexes start at 0 and reports at 1: meta level 0 goes out as 1.
        case PlayMode::Meta: return StoredMetaLevel() + 1;
        case PlayMode::SpecialMission: return keys::SpeicalLevelIndex.Get() + 1;
        default: return keys::Level.Get() + 1;
    }
}

void MetaHandler::LevelComplete() {
    // Once the fail panel is up, a later goal cannot turn the shot into a win.
    if (LevelFailPanal && LevelFailPanal->activeSelf()) return;
    win = true;
    if (VibrationsManager* v = Vibrations()) v->TriggerSuccess();
    PlayClip(&SoundManager::LevelWinSound);
    if (rewardSpeedoMeter) rewardSpeedoMeter->currentReward = float(currentCash);
    Show(LevelCompletePanal, true);
    LevelReports::Send(ReportMode(), LevelReports::Status::Complete, ReportNumber());
    platform::Log::Transcript(fmt::format("football complete: {} ({} coins)", ReportNumber(), currentCash));
}

void MetaHandler::LevelFail() {
    if (VibrationsManager* v = Vibrations()) v->TriggerFailure();
    PlayClip(&SoundManager::levelFailClip);
    Show(LevelFailPanal, true);
    LevelReports::Send(ReportMode(), LevelReports::Status::Fail, ReportNumber());
    platform::Log::Transcript(fmt::format("football fail: {}", ReportNumber()));
}

// A won special mission moves on to the next mission (the normal level stays); a won
// or skipped meta level ends; otherwise the normal level moves on.
void MetaHandler::RecordProgress(bool won) {
    if (StoredMetaLevel() != keys::MetaLevelNone) {
        keys::MetaLevel.Set(keys::MetaLevelNone);
    } else if (won && keys::LoadMisson.Get() == 1) {
        keys::LoadMisson.Set(0);
        const int next = keys::SpeicalLevelIndex.Get() + 1;
        // Wraps after the last mission: 3 moves to 4, and 4 gives 5, which becomes 0.
        keys::SpeicalLevelIndex.Set(next > kLastSpecialMission ? 0 : next);
    } else {
        keys::Level.Set(keys::Level.Get() + 1);
    }
}

// The progress and the coins in one store write; a second claim pays nothing.
void MetaHandler::GiveReward() {
    // SkipLevelFootball sets the same flag, so one scene run ends in a claim or a skip, not both.
    if (rewardGiven_) return;
    rewardGiven_ = true;
    {
        // The block closes the batch before BackToMainScene, which makes its own write and loads
        // the scene.
        platform::ProgressStore::Batch together;
        RecordProgress(win);
        // The plain prize counts when there is no meter; an Average shot at multiplier 3 pays 200
        // × 3 = 600.
        const int multiplier = rewardSpeedoMeter ? rewardSpeedoMeter->currentMultiplier : 1;
        Wallet::Add(currentCash * multiplier);
    }
    BackToMainScene();
}

void MetaHandler::SkipFootballGame() {
    // Set before the video is requested, so the code is in place when the reward arrives; the skip
    // itself is done in SkipLevelFootball.
    Data_Corvane::WatchVideoIndex = int(RewardCode::SkipFootball);
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded(kSkipPlacement);
}

void MetaHandler::SkipLevelFootball() {
    if (rewardGiven_) return;
    rewardGiven_ = true;
    // False keeps a special mission from being counted as won; no coins are added on this path.
    RecordProgress(false);
    BackToMainScene();
}

void MetaHandler::OnPressingBackButton() {
    keys::MetaLevel.Set(keys::MetaLevelNone);
    BackToMainScene();
}

// The open-world rule of the remote value is kept for the main scene's next load (there
// is no level controller in this scene to tell).
void MetaHandler::BackToMainScene() {
    if (AdsManager* ads = AdsManager::Instance.get()) {
        const int rule = ads->MetaAfterLevel;
        // Read after RecordProgress, so a claim is judged by the level it moved to. Rule 0 sends
        // every time, rule 1 on odd levels, rule 2 on 2, 5, 8 and so on; a win that moves 4 to 5
        // meets both 1 and 2. Other rules leave the flag as it was.
        const int level = keys::Level.Get();
        if (rule == 0 || (rule == 1 && level % 2 == 1) || (rule == 2 && level % 3 == 2)) keys::SendMeToWorld.Set(1);
    }
    DestroyCollapsibleBanner();
    platform::SceneManager::LoadScene(kMainScene);
}

void MetaHandler::ReStartScene() {
    DestroyCollapsibleBanner();
    // Loading the active scene anew runs Start again, so each restart sends a further Start
    // report.
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().name());
}

// ---- RewardPanel ----

void MetaHandler::SetRewardButtonsInteractable(bool on) {
    if (doubleRewardButton) doubleRewardButton->interactable = on;
    if (singleRewardButton) singleRewardButton->interactable = on;
}

void MetaHandler::ShowMoneyAddAnim() { Show(MoneyAddAnim, true); }

}  // namespace game
