/*
 * Runs one basketball round from the swinging meter to the payout. Update swings the arrow while
 * isMoving is false; Shot reads its angle, StateCheck turns that into a class and a target, and
 * StartBallMovement throws. The goal and fail triggers then reach the controller through instance
 * and call BallResetpos for another shot, or LevelComplete or LevelFail. GiveReward or
 * SkipLevelBasketball records the progress once, guarded by rewardGiven_, and leaves the scene.
 * SideGame decides from the stored meta level which progress key is read and written, so it must
 * be asked before RecordProgress changes that key.
 */
#include "basketball/BasketBallControl.h"

#include "core/RewardSpeedoMeter.h"
#include "economy/Wallet.h"
#include "meta/BallLaunch.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/ProgressStore.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "services/AdsManager.h"
#include "services/AppmetricaAnalytics.h"
#include "services/Data_Corvane.h"
#include "services/firebasecall.h"
#include "shell/Shown.h"
#include "shell/SoundManager.h"
#include "shell/StoreKeys.h"
#include "shell/VibrationsManager.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

using platform::Vector3;

namespace {

void DestroyCollapsibleBanner() {
    if (AdsManager::Instance) AdsManager::Instance->DestroyCollapsibleBanner();
}

void ShowCollapsibleBanner() {
    if (AdsManager::Instance) AdsManager::Instance->ShowCollapsibleBanner();
}

void PlayClip(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayOneShotClip(sound->*clip);
}

VibrationsManager* Vibrations() { return VibrationsManager::instance.get(); }

// The mini-game controllers read an absent "MetaLevel" as meta level 0.
int StoredMetaLevel() { return keys::MetaLevel.GetOr(keys::MetaLevelDefaultMiniGames); }

// fmod keeps the sign of its input, so a negative remainder is moved up one turn: -55 gives 305,
// and 370 gives 10.
float Angle360(float degrees) {
    const float a = std::fmod(degrees, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

}  // namespace

void BasketBallControl::Awake() {
    instance = this;
    RewardPanel::basketball = this;
    if (SoundManager* sound = SoundManager::instance.get();
        sound && sound->bgAudioSource && !sound->bgAudioSource->isPlaying())
        sound->bgAudioSource->Play();
}

void BasketBallControl::OnEnable() {
    SetRewardButtonsInteractable(true);
    Show(backButton, SideGame());
    if (!shotBtn) return;
    shotBtn->onClick.RemoveAllListeners();
    platform::Ref<BasketBallControl> self = this;
    shotBtn->onClick.AddListener([self] {
        if (self) self->Shot();
    });
}

void BasketBallControl::Start() {
    // restartBtn reloads this scene without going through Leave, so a banner shown with the last
    // end panel is taken down here.
    DestroyCollapsibleBanner();
    if (restartBtn) restartBtn->onClick.AddListener([] { platform::SceneManager::LoadScene(kSceneName); });
    if (nextBtn) nextBtn->onClick.AddListener([] { platform::SceneManager::LoadScene(kMetaScene); });
    if (!rb) rb = GetComponent<platform::Rigidbody>();
    if (rb) rb->SetUseGravity(false);  // the ball waits in the shooter's hands
    if (!AudioSource) AudioSource = GetComponent<platform::AudioSource>();
    Report(LevelReports::Status::Start);
    platform::Log::Transcript(fmt::format("basketball start: {} {}", SideGame() ? "meta level" : "level", ReportNumber()));
}

// ---- the shot meter ----

void BasketBallControl::Update() {
    if (!isMoving) MeterRange();
}

void BasketBallControl::MeterRange() {
    BackAndForthValue();
    // A maxSpeed of zero would divide by zero below. With the default angles a share of 0.25 puts
    // the arrow at -110 + 0.25 * 220 = -55 degrees.
    if (!arrow || maxSpeed == 0.0f) return;
    const float share = platform::Mathf::Clamp01(currentValue / maxSpeed);
    arrow->SetLocalEulerAngles(Vector3(0.0f, 0.0f, minSpeedArrowAngle + share * (maxSpeedArrowAngle - minSpeedArrowAngle)));
}

// A triangle wave from 0 to 1 and back, one sweep each 1 / lerpSpeed seconds.
void BasketBallControl::BackAndForthValue() {
    const float s = t * lerpSpeed;
    // s is folded into a period of 2, and its distance from the middle gives the height: 0.5 gives
    // 0.5, 1 gives 1, 1.5 gives 0.5, and 2 starts again at 0.
    const float p = 1.0f - std::fabs(platform::Mathf::Clamp(s - 2.0f * std::floor(s / 2.0f), 0.0f, 2.0f) - 1.0f);
    currentValue = maxSpeed * platform::Mathf::Clamp01(p);
    t += platform::Time::deltaTime;
    // The frame that first passes one second is pulled back to exactly 1, so at lerpSpeed 1 the
    // first sweep reaches its end. After that t runs on freely.
    if (increasing && t >= 1.0f) {
        t = 1.0f;
        increasing = false;
    }
}

// This is the world rotation, so a turned parent of the arrow shifts it too. Without an arrow the
// angle is 0, which the default thresholds class as perfect.
float BasketBallControl::GetCurrentAccuracy() const { return arrow ? Angle360(arrow->eulerAngles().z) : 0.0f; }

// The order of the tests matters: the last two results are left for angles up to 71. An arrow at
// -55 degrees reads as 305 and shows 250, while 10 falls through to 500.
const char* BasketBallControl::RewardLabel(float z) {
    if (z > 330.0f) return "500";
    if (z > 290.0f && z < 330.0f) return "250";
    if ((z > 220.0f && z < 290.0f) || z > 71.0f) return "50";
    if (z > 30.0f) return "250";
    return "500";
}

void BasketBallControl::LateUpdate() {
    if (!arrow || !arrow->gameObject().activeInHierarchy() || !RewardAmount) return;
    RewardAmount->text = RewardLabel(GetCurrentAccuracy());
}

// ---- the shot ----

void BasketBallControl::Shot() {
    if (isMoving) return;
    ++Attempts;
    if (numberText) numberText->text = fmt::format("Number of Attempts:- {}", Attempts);
    // StateCheck has to come first, since the throw aims at the targetPosition it sets.
    StateCheck();
    StartBallMovement();
    if (settingButton) settingButton->gameObject().SetActive(false);
}

// With the default thresholds perfect is above -27 up to 25, average is above -35 up to -27, and
// poor covers the rest out to 100 on either side. The outer lower edge is open, so exactly -100
// belongs to no class.
BasketBallControl::ShotClass BasketBallControl::Classify(float a) const {
    const float P = perfectAccuracyThreshold, A = averageAccuracyThreshold;
    const float R = poorAccuracyThreshold, F = failAccuracyThreshold;
    ShotClass c;
    c.failed = a < -F || a > F;
    c.poor = (R < a && a <= F) || (-F < a && a <= A);
    c.perfect = P < a && a <= R;
    c.average = A < a && a <= P;
    return c;
}

void BasketBallControl::StateCheck() {
    float a = GetCurrentAccuracy();
    platform::Log::Dev(fmt::format("Value {}", a));
    // Folds the angle so that both sides of zero compare with signed thresholds: 340 becomes -20,
    // a perfect shot, and 330 becomes -30, an average one.
    if (a > 180.0f) a -= 360.0f;
    const ShotClass c = Classify(a);
    isPerfectShot = c.perfect;
    isAverageShot = c.average;
    isPoorShot = c.poor;
    isFailShot = c.failed;
    const int state = c.perfect ? 0 : c.average ? 1 : c.poor ? 2 : c.failed ? 3 : -1;
    // With no class, a short list or an empty slot, the previous targetPosition stays in use.
    if (state >= 0 && size_t(state) < States.size() && States[size_t(state)]) targetPosition = States[size_t(state)];
}

// The throw lands on the class's point: the shared launch solve of the ball games takes the
// low arc at the launch speed (or the least speed that reaches a point beyond it), so it
// never yields the NaN the plain arcsine of a far target would.
void BasketBallControl::StartBallMovement() {
    isMoving = true;
    if (!rb) return;
    rb->SetUseGravity(true);
    const Vector3 from = transform().position();
    const Vector3 aim = targetPosition ? targetPosition->position() : from;
    rb->SetVelocity(BallLaunch::Velocity(from, aim, initialVelocity, platform::Physics::gravity().magnitude()));
    rb->AddTorque(Vector3(platform::Random::Range(-kSpinImpulse, kSpinImpulse), 0.0f,
                          platform::Random::Range(-kSpinImpulse, kSpinImpulse)),
                  platform::ForceMode::Impulse);
}

void BasketBallControl::BallResetpos() {
    if (rb && BallInitialpos) {
        rb->SetPosition(BallInitialpos->position());
        // The next throw starts from the transform's position, so it is moved together with the
        // body.
        transform().SetPosition(BallInitialpos->position());
        rb->SetVelocity(Vector3());
        rb->SetAngularVelocity(Vector3());
        rb->SetUseGravity(false);
    }
    if (Attempts > 0) isMoving = false;
    // win stays set for two more seconds, and FailTrigger lets a landing pass while it is.
    Invoke("WinReset", kWinResetDelay);
}

void BasketBallControl::WinReset() { win = false; }

void BasketBallControl::PlayBallSound(size_t index) {
    if (AudioSource && index < Sounds.size() && Sounds[index]) AudioSource->PlayOneShot(Sounds[index]);
}

// ---- the end panels ----

bool BasketBallControl::WinShown() const { return LevelCompletePanal && LevelCompletePanal->activeSelf(); }
bool BasketBallControl::FailShown() const { return LevelFailPanal && LevelFailPanal->activeSelf(); }

void BasketBallControl::LevelComplete() {
    if (FailShown()) return;
    win = true;
    if (VibrationsManager* v = Vibrations()) v->TriggerSuccess();
    PlayClip(&SoundManager::LevelWinSound);
    if (rewardSpeedoMeter) rewardSpeedoMeter->currentReward = float(reward);
    Show(LevelCompletePanal, true);
    Report(LevelReports::Status::Complete);
    platform::Log::Transcript(fmt::format("basketball complete: {} ({} coins)", ReportNumber(), reward));
    ShowCollapsibleBanner();
}

void BasketBallControl::LevelFail() {
    if (VibrationsManager* v = Vibrations()) v->TriggerFailure();
    PlayClip(&SoundManager::levelFailClip);
    Show(LevelFailPanal, true);
    Report(LevelReports::Status::Fail);
    platform::Log::Transcript(fmt::format("basketball fail: {}", ReportNumber()));
    ShowCollapsibleBanner();
}

// A store without the key counts as meta level 0, hence as a side game; only the stored none value
// makes this a regular level.
bool BasketBallControl::SideGame() { return StoredMetaLevel() != keys::MetaLevelNone; }

PlayMode BasketBallControl::ReportMode() { return SideGame() ? PlayMode::Meta : PlayMode::Normal; }

// Stored numbers count from 0, reported ones from 1. Reports must go out before RecordProgress
// moves the key: a stored level 4 is reported as 5, but as 6 afterwards.
int BasketBallControl::ReportNumber() { return (SideGame() ? StoredMetaLevel() : keys::Level.Get()) + 1; }

// One report in the level reports' names, sent on every channel; the "GameData" pair is named
// like the custom JSON pair, and the event-analytics event goes out only while its bootstrap exists.
void BasketBallControl::Report(LevelReports::Status status) const {
    const LevelReports::Report r = LevelReports::Describe(ReportMode(), status, ReportNumber());
    platform::Services::gameAnalytics().ProgressionEvent(status, r.progression, r.progressionGroup);
    platform::Services::customEvents().ReportEvent(r.parameterEvent, {{r.parameterKey, r.parameterValue}});
    Data_Corvane::ReportCustomEvent({r.pairName, r.statusWord});
    if (firebasecall::Instance) firebasecall::Instance->Event(r.eventName);
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, {r.pairName, r.statusWord});
}

void BasketBallControl::RecordProgress() {
    if (SideGame())
        keys::MetaLevel.Set(keys::MetaLevelNone);
    else
        keys::Level.Set(keys::Level.Get() + 1);
}

// The progress and the coins in one store write; a second claim pays nothing.
void BasketBallControl::GiveReward() {
    if (rewardGiven_) return;
    rewardGiven_ = true;
    {
        // The batch ends with this block, so it is closed before the scene changes. A reward of
        // 100 with a multiplier of 3 adds 300 coins; without a meter it adds 100.
        platform::ProgressStore::Batch together;
        RecordProgress();
        const int multiplier = rewardSpeedoMeter ? rewardSpeedoMeter->currentMultiplier : 1;
        Wallet::Add(reward * multiplier);
    }
    BackToMainScene();
}

void BasketBallControl::SkipBasketballGame() {
    DestroyCollapsibleBanner();
    // The code is set before the video is asked for, so it is in place while the video runs.
    // Progress moves only in SkipLevelBasketball; without an ads manager nothing follows.
    Data_Corvane::WatchVideoIndex = int(RewardCode::SkipBasketball);
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded(kSkipPlacement);
}

// Shares rewardGiven_ with GiveReward, so one game moves the progress once whether it is skipped
// or claimed. No coins are added.
void BasketBallControl::SkipLevelBasketball() {
    if (rewardGiven_) return;
    rewardGiven_ = true;
    RecordProgress();
    BackToMainScene();
}

void BasketBallControl::Leave(const std::string& scene) {
    DestroyCollapsibleBanner();
    platform::SceneManager::LoadScene(scene);
}

void BasketBallControl::ReloadCurrentScene() { Leave(platform::SceneManager::GetActiveScene().name()); }
void BasketBallControl::BackToMainScene() { Leave(mainScene); }
// The side game's meta level is left unplayed (no coins): the main scene would otherwise load
// the meta games again at once instead of coming home.
void BasketBallControl::Home() {
    if (SideGame()) keys::MetaLevel.Set(keys::MetaLevelNone);
    Leave(kHomeScene);
}

// ---- RewardPanel ----

void BasketBallControl::SetRewardButtonsInteractable(bool on) {
    if (doubleRewardButton) doubleRewardButton->interactable = on;
    if (singleRewardButton) singleRewardButton->interactable = on;
}

void BasketBallControl::ShowMoneyAddAnim() { Show(MoneyAddAnim, true); }

}  // namespace game
