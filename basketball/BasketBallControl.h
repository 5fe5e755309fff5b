#pragma once
// The basketball scene's controller, on the ball. A swinging arrow on the shot meter
// classes the shot when the player presses the shot button: perfect, average, poor or
// failed, each with its own point to throw at (`States`, the basket for a perfect
// shot); the ball flies there on a ballistic path. Three baskets win (`GoalTrigger`),
// a ball in the fail zone without a basket fails (`FailTrigger`). The win panel pays
// `reward` times its reward meter's multiplier (`RewardPanel`, the meter's basketball
// claims) and goes back to `mainScene`. Played as a regular level ("MetaLevel" -1) the
// won or skipped game moves "Level" on; as a side game of the meta games it ends the
// meta level. Each progress step is one store write: leaving early changes nothing.
#include "core/LevelReports.h"
#include "core/RewardPanel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/RunLocal.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class RewardSpeedoMeter;

class BasketBallControl : public platform::MonoBehaviour, public RewardPanel {
public:
    static constexpr const char* kSceneName = "BasketBall";
    static constexpr const char* kMetaScene = "MetaGame";
    static constexpr const char* kHomeScene = "MainMenu";
    static constexpr const char* kSkipPlacement = "skip_basketball";
    static constexpr float kSpinImpulse = 5.0f;
    static constexpr float kWinResetDelay = 2.0f;
    static constexpr int kBasketsToWin = 3;

    // The class of a shot, by the arrow's angle in (-180, 180] degrees.
    struct ShotClass {
        bool perfect = false, average = false, poor = false, failed = false;
        bool operator==(const ShotClass&) const = default;
    };

    static inline platform::RunLocal<platform::Ref<BasketBallControl>> instance;

    int reward = 100;
    std::string mainScene = kHomeScene;
    platform::Ref<platform::Transform> targetPosition;
    float initialVelocity = 10.0f;
    platform::Ref<platform::Rigidbody> rb;
    bool isMoving = false;
    // Shot targets: 0 perfect, 1 average, 2 poor, 3 failed.
    std::vector<platform::Ref<platform::Transform>> States;
    platform::Ref<platform::Text> numberText;
    bool isPerfectShot = false, isAverageShot = false, isPoorShot = false, isFailShot = false;
    float perfectAccuracyThreshold = -27.0f;
    float averageAccuracyThreshold = -35.0f;
    float poorAccuracyThreshold = 25.0f;
    float failAccuracyThreshold = 100.0f;
    int Attempts = 0;
    platform::Ref<platform::Transform> BallInitialpos;
    platform::Ref<platform::RectTransform> arrow;
    float lerpSpeed = 1.0f;
    float t = 0.0f;
    bool increasing = true;
    float currentValue = 0.0f;
    float minSpeedArrowAngle = -110.0f, maxSpeedArrowAngle = 110.0f;
    float maxSpeed = 1.0f;
    std::vector<platform::Ref<platform::ParticleSystem>> Sad;
    // 0 and 1: basket sounds; 2: the miss sound.
    std::vector<std::shared_ptr<platform::AudioClip>> Sounds;
    platform::Ref<platform::AudioSource> AudioSource;
    platform::Ref<platform::Button> shotBtn, settingButton, restartBtn, nextBtn;
    platform::Ref<platform::Text> RewardAmount;
    // One marker per basket scored.
    std::vector<platform::Ref<platform::GameObject>> attemptBalls;
    platform::Ref<platform::GameObject> LevelCompletePanal, LevelFailPanal;
    platform::Ref<RewardSpeedoMeter> rewardSpeedoMeter;
    platform::Ref<platform::GameObject> MoneyAddAnim;
    platform::Ref<platform::Button> doubleRewardButton, singleRewardButton;
    bool win = false;
    platform::Ref<platform::GameObject> backButton;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The shot button: classes the shot and throws (nothing while a shot is in flight).
    void Shot();
    void StateCheck();
    // The arrow's world rotation about Z, 0 to 360 degrees.
    float GetCurrentAccuracy() const;
    void StartBallMovement();
    void MeterRange();
    void BackAndForthValue();
    void BallResetpos();
    void WinReset();
    void LevelComplete();
    void LevelFail();
    void GiveReward();
    void SkipBasketballGame();
    void SkipLevelBasketball();
    void ReloadCurrentScene();
    void BackToMainScene();
    // Home to the main menu; as a side game the meta level ends unplayed.
    void Home();

    // The class of a shot at angle `a` (already folded into (-180, 180]).
    ShotClass Classify(float a) const;
    // The reward label's text for the arrow's world angle z (0 to 360).
    static const char* RewardLabel(float z);
    // The attempt whose shot scored last (0: none yet).
    int ScoredAttempt() const { return scoredAttempt_; }
    void CountBasket() { scoredAttempt_ = Attempts; }
    bool WinShown() const;
    bool FailShown() const;

    // Regular level or side game of the meta games, and its number as the player sees it.
    static bool SideGame();
    static PlayMode ReportMode();
    static int ReportNumber();

    // ---- the win panel's reward meter pays here (RewardPanel) ----
    void SetRewardButtonsInteractable(bool on) override;
    void ShowMoneyAddAnim() override;

private:
    void Report(LevelReports::Status status) const;
    // The progress of a won or skipped game: "Level" moves on, or the meta level ends.
    static void RecordProgress();
    void Leave(const std::string& scene);
    void PlayBallSound(size_t index);

    bool rewardGiven_ = false;
    int scoredAttempt_ = 0;
};

}  // namespace game
