#pragma once
// The football scene's controller. The player stops the shot meter (its grade sets
// the kick's speed and the prize), which sets the character off on its run-up; at the
// run-up's freeze point the ball starts sweeping and the player swipes sideways to
// play the kick; the ball reports goal or miss and the win or fail panel follows. The
// win panel pays the prize through its reward meter; collecting it (or skipping the
// game by video) ends the meta level, pays the coins and returns to "MainMenu".
// Each progress step is one store write, so leaving the scene early (back, restart or
// a killed run) leaves the stored progress as it was when the scene started.
#include "core/LevelReports.h"
#include "core/RewardPanel.h"
#include "platform/animation/Animator.h"
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <vector>

namespace game {

class BallPhysics;
class RewardSpeedoMeter;
class SpeedoMeter;

class MetaHandler : public platform::MonoBehaviour, public RewardPanel {
public:
    static constexpr const char* kSkipPlacement = "skip_football";
    static constexpr const char* kMainScene = "MainMenu";
    static constexpr int kGoodCash = 500, kAverageCash = 200, kBadCash = 50;
    static constexpr float kGoodVelocity = 70.0f, kBadVelocity = 20.0f;
    static constexpr float kAverageVelocityMin = 20.0f, kAverageVelocityMax = 40.0f;
    static constexpr float kHideCharacterDelay = 1.0f;
    static constexpr int kLastSpecialMission = 4;

    static inline platform::RunLocal<platform::Ref<MetaHandler>> instance;

    using Objects = std::vector<platform::Ref<platform::GameObject>>;
    platform::Ref<platform::GameObject> character, newCharacter;
    platform::Ref<platform::Button> speedoMeter;
    platform::Ref<platform::Animator> playerAnimator;
    platform::Ref<BallPhysics> ball;
    Objects footBallParticles, loseParticles, powerParticles;
    platform::Ref<SpeedoMeter> speedoMeterRef;
    platform::Ref<platform::Text> _txt;
    platform::Ref<platform::Button> restartBtn;
    platform::Ref<platform::GameObject> backButton;
    int currentCash = 100;
    platform::Ref<platform::GameObject> LevelCompletePanal, LevelFailPanal;
    platform::Ref<RewardSpeedoMeter> rewardSpeedoMeter;
    platform::Ref<platform::GameObject> MoneyAddAnim;
    platform::Ref<platform::Button> doubleRewardButton, singleRewardButton;
    bool win = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void ReStartScene();
    void BackToMainScene();
    // The back button: leaves the meta level unplayed (no coins, the level stays).
    void OnPressingBackButton();
    void LevelComplete();
    void LevelFail();
    void GiveReward();
    void SkipFootballGame();
    void SkipLevelFootball();
    void OnHitByPlayer();
    void Ball_OnBallHit(bool goal);
    void TrunOnPowerParticles();
    void HandleBallActions();

    // ---- the win panel's reward meter pays here (RewardPanel) ----
    void SetRewardButtonsInteractable(bool on) override;
    void ShowMoneyAddAnim() override;

    // The mode the scene reports in, and its number as the player sees it.
    static PlayMode ReportMode();
    static int ReportNumber();

private:
    void ApplyMeter();
    void PressMeterButton();
    // Step 1 of a claim: the meta level ends, or the normal level (or mission) moves on.
    static void RecordProgress(bool won);
    // The kick plays at the speed of the finger's sideways motion until the foot meets the ball.
    void ScrubKick();

    bool rewardGiven_ = false;
    bool kicking_ = false;
    float lastPointerX_ = 0.0f;
};

}  // namespace game
