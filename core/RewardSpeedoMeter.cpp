/*
 * Reads the angle of a swinging needle each frame and turns it into a multiplier of 8, 4 or 2.
 * LateUpdate folds the angle into `currVal`, UpdateStatus derives the multiplier and the highlight
 * from it, and the texts follow. A claim copies `multiplier` into `currentMultiplier`, or sets
 * both to 1 and stops the updates, before the level controller or a scene's panel is told.
 */
#include "core/RewardSpeedoMeter.h"

#include "core/IKControll.h"
#include "core/RewardPanel.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

void RewardSpeedoMeter::Awake() {
    if (!needleAnim && needle) needleAnim = needle->GetComponent<platform::Animation>();
}

void RewardSpeedoMeter::OnEnable() {
    SetNeedleAnimState(true);
    // Drops the listener of an earlier showing, which would otherwise react during the delay.
    if (btn) btn->onClick.RemoveAllListeners();
    StartCoroutine(ArmStopButton());
}

void RewardSpeedoMeter::OnDisable() { SetNeedleAnimState(false); }

// The stop button works only a second (real time) after the panel appeared.
platform::Sequence RewardSpeedoMeter::ArmStopButton() {
    co_await platform::WaitForSecondsRealtime(kButtonArmDelay);
    if (!btn) co_return;
    btn->onClick.RemoveAllListeners();
    // The listener holds a checked Ref because the button may outlive this component.
    platform::Ref<RewardSpeedoMeter> self = this;
    btn->onClick.AddListener([self] {
        if (!self) return;
        self->SetNeedleAnimState(false);
        self->onStop.Invoke();
    });
}

void RewardSpeedoMeter::SetNeedleAnimState(bool state) {
    if (needleAnim) needleAnim->SetEnabled(state);
}

float RewardSpeedoMeter::NeedleAngle() const {
    if (!needle) return 0.0f;
    // `fmod` keeps the sign, so -30 stays -30 and the next line makes it 330.
    float a = std::fmod(needle->localEulerAngles().z, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

// 330 becomes 30 and 30 stays 30, so both sides of the middle measure alike.
float RewardSpeedoMeter::ToInspectorValue(float angle) { return angle >= 180.0f ? 360.0f - angle : angle; }

// With a side angle of 90, a needle at 18 gives (90 - 18) / 90 * 100 = 80. Past the side angle the
// result is negative, which UpdateStatus counts as 2x.
float RewardSpeedoMeter::GetPercentage() const {
    if (needleLeftSideAngle == 0.0f) return 0.0f;
    return (needleLeftSideAngle - std::fabs(currVal)) / needleLeftSideAngle * 100.0f;
}

void RewardSpeedoMeter::LateUpdate() {
    // Must come before UpdateStatus, whose percentage is taken from `currVal`.
    currVal = ToInspectorValue(NeedleAngle());
    // Without this test the next frame would overwrite the 1 set by StopAtOne.
    if (!stopMeter) UpdateStatus();
    if (rewardTxt) rewardTxt->text = fmt::format("{}+", currentReward * float(multiplier));
    if (staticRewardTxt) staticRewardTxt->text = fmt::format("{}", currentReward);
}

void RewardSpeedoMeter::Highlight(int zone, bool on) {
    if (zone < int(multipleTexts.size()) && multipleTexts[size_t(zone)]) multipleTexts[size_t(zone)]->SetActive(on);
}

void RewardSpeedoMeter::UpdateStatus() {
    const float p = GetPercentage();
    // With a side angle of 90, 8x reaches to 18.9 degrees from the middle and 4x to 60.3.
    multiplier = p >= 79.0f ? 8 : p >= 33.0f ? 4 : 2;
    // The unfolded angle is read again because `currVal` has lost the side: 40 and 320 both fold
    // to 40, yet light zones 3 and 1.
    const float angle = NeedleAngle();
    // The side of the dial decides which of the two 4x (or 2x) highlights shows.
    bool show[5] = {false, false, false, false, false};
    if (multiplier == 8) {
        show[2] = true;
    } else if (multiplier == 4) {
        show[angle <= 55.0f ? 3 : 1] = true;
    } else {
        show[angle <= 80.0f ? 4 : 0] = true;
    }
    for (int zone = 0; zone < 5; ++zone) Highlight(zone, show[zone]);
}

void RewardSpeedoMeter::SetReward(float reward) { currentReward = reward; }

void RewardSpeedoMeter::StopAtOne() {
    stopMeter = true;
    multiplier = 1;
    currentMultiplier = 1;
}

void RewardSpeedoMeter::Get1xReward() {
    StopAtOne();
    TakeReward();
}

// Only notes which claim is wanted and asks for the ad; the multiplier is fixed in
// GetMultipleReward.
void RewardSpeedoMeter::VideoMultipleReward() {
    Data_Corvane::WatchVideoIndex = int(RewardCode::MultipleReward);
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded(kPlacement);
}

void RewardSpeedoMeter::GetMultipleReward() {
    // The copy holds the zone at the moment of the claim, while UpdateStatus may go on changing
    // `multiplier`.
    currentMultiplier = multiplier;
    TakeReward();
}

void RewardSpeedoMeter::Get1xRewardFootball() {
    StopAtOne();
    RewardPanel::Claim(RewardPanel::Football());
}

void RewardSpeedoMeter::VideoMultipleRewardFootball() {
    Data_Corvane::WatchVideoIndex = int(RewardCode::MultipleRewardFootball);
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded(kPlacement);
}

void RewardSpeedoMeter::GetMultipleRewardFootball() {
    currentMultiplier = multiplier;
    RewardPanel::Claim(RewardPanel::Football());
}

void RewardSpeedoMeter::Get1xRewardBasketBall() {
    StopAtOne();
    RewardPanel::Claim(RewardPanel::Basketball());
}

void RewardSpeedoMeter::VideoMultipleRewardBasketball() {
    Data_Corvane::WatchVideoIndex = int(RewardCode::MultipleRewardBasketball);
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded(kPlacement);
}

void RewardSpeedoMeter::GetMultipleRewardBasketBall() {
    currentMultiplier = multiplier;
    RewardPanel::Claim(RewardPanel::Basketball());
}

void RewardSpeedoMeter::TakeReward() {
    IKControll* controller = IKControll::instance.get();
    // With no live controller the claim changes no button and shows no coins.
    if (!controller) return;
    controller->SetRewardButtonsInteractable(false);
    if (controller->MoneyAddAnim) controller->MoneyAddAnim->SetActive(true);
}

}  // namespace game
