/*
 * Turns the needle's trigger contacts into a reward multiplier and passes the claim to the panel
 * that pays. Each contact updates the labels and `currentMultiplier`; a claim then either forces
 * it to 1 or keeps the last segment's value. Asking for a video stops the needle first.
 */
#include "core/RewardBar.h"

#include "core/IKControll.h"
#include "core/RewardPanel.h"
#include "platform/ui/Collider2D.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"

#include <fmt/format.h>

#include <charconv>

namespace game {

int RewardBar::MultiplierOf(int segment) {
    static constexpr int kMultipliers[] = {2, 4, 8, 4, 2};
    return segment >= 0 && segment < 5 ? kMultipliers[segment] : 0;
}

void RewardBar::Awake() {
    if (!needleAnim) needleAnim = GetComponent<platform::Animator>();
}

void RewardBar::OnEnable() {
    SetNeedleAnimState(true);
    // Takes contacts again after an earlier StopAtOne blocked them.
    once = false;
}

void RewardBar::OnDisable() { SetNeedleAnimState(false); }

void RewardBar::OnTriggerEnter2D(platform::Collider2D& other) {
    if (once) return;
    const std::string& name = other.gameObject().name;
    int segment = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), segment);
    // The number must fill the whole name: "3" is segment 3, while "3a" stops early and is
    // ignored.
    if (error != std::errc() || end != name.data() + name.size()) return;  // not a segment
    ShowText(segment);
}

void RewardBar::ShowText(int index) {
    // The label selected before is not remembered, so all of them are reset first.
    for (auto& label : multipleTexts) {
        if (!label) continue;
        label->transform().SetLocalScale(platform::Vector3::one);
        label->color = platform::Color::white;
    }
    if (index >= 0 && size_t(index) < multipleTexts.size() && multipleTexts[size_t(index)]) {
        multipleTexts[size_t(index)]->transform().SetLocalScale(ScaleUpSize);
        multipleTexts[size_t(index)]->color = SelectedColor;
    }
    // An index outside 0 to 4 gives 0 and leaves the last multiplier in force. With a reward of
    // 50, segment 2 sets 8 and the text shows 400.
    if (int multiplier = MultiplierOf(index)) currentMultiplier = multiplier;
    if (rewardText) rewardText->text = fmt::format("{}", currentReward * float(currentMultiplier));
}

void RewardBar::SetNeedleAnimState(bool state) {
    if (needleAnim) needleAnim->SetEnabled(state);
}

// `once` is needed besides the stopped needle: a contact that still arrives would overwrite the 1.
void RewardBar::StopAtOne() {
    SetNeedleAnimState(false);
    once = true;
    currentMultiplier = 1;
}

void RewardBar::AskForVideo(RewardCode code) {
    SetNeedleAnimState(false);
    // Set before the request, so the code is in place even if the ad answers at once.
    Data_Corvane::WatchVideoIndex = int(code);
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded(kPlacement);
}

void RewardBar::Get1xReward() {
    StopAtOne();
    TakeReward();
}

void RewardBar::VideoMultipleReward() { AskForVideo(RewardCode::MultipleReward); }

// Keeps the multiplier of the last segment touched, where Get1xReward resets it.
void RewardBar::GetMultipleReward() { TakeReward(); }

void RewardBar::Get1xRewardBasketBall() {
    StopAtOne();
    RewardPanel::Claim(RewardPanel::Basketball());
}

void RewardBar::VideoMultipleRewardBasketball() { AskForVideo(RewardCode::MultipleRewardBasketball); }

void RewardBar::GetMultipleRewardBasketBall() { RewardPanel::Claim(RewardPanel::Basketball()); }

void RewardBar::Get1xRewardFootball() {
    StopAtOne();
    RewardPanel::Claim(RewardPanel::Football());
}

void RewardBar::VideoMultipleRewardFootball() { AskForVideo(RewardCode::MultipleRewardFootball); }

void RewardBar::GetMultipleRewardFootball() { RewardPanel::Claim(RewardPanel::Football()); }

// Both claim buttons go dead (one claim per win) and the coin animation plays;
// its end takes the coins (IKControll::GiveReward).
void RewardBar::TakeReward() {
    IKControll* controller = IKControll::instance.get();
    if (!controller) return;
    controller->SetRewardButtonsInteractable(false);
    if (controller->MoneyAddAnim) controller->MoneyAddAnim->SetActive(true);
}

}  // namespace game
