#include "core/RewardBar.h"

#include "core/IKControll.h"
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
    once = false;
}

void RewardBar::OnDisable() { SetNeedleAnimState(false); }

void RewardBar::OnTriggerEnter2D(platform::Collider2D& other) {
    if (once) return;
    const std::string& name = other.gameObject().name;
    int segment = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), segment);
    if (error != std::errc() || end != name.data() + name.size()) return;  // not a segment
    ShowText(segment);
}

void RewardBar::ShowText(int index) {
    for (auto& label : multipleTexts) {
        if (!label) continue;
        label->transform().SetLocalScale(platform::Vector3::one);
        label->color = platform::Color::white;
    }
    if (index >= 0 && size_t(index) < multipleTexts.size() && multipleTexts[size_t(index)]) {
        multipleTexts[size_t(index)]->transform().SetLocalScale(ScaleUpSize);
        multipleTexts[size_t(index)]->color = SelectedColor;
    }
    if (int multiplier = MultiplierOf(index)) currentMultiplier = multiplier;
    if (rewardText) rewardText->text = fmt::format("{}", currentReward * float(currentMultiplier));
}

void RewardBar::SetNeedleAnimState(bool state) {
    if (needleAnim) needleAnim->SetEnabled(state);
}

void RewardBar::Get1xReward() {
    SetNeedleAnimState(false);
    once = true;
    currentMultiplier = 1;
    TakeReward();
}

void RewardBar::VideoMultipleReward() {
    SetNeedleAnimState(false);
    Data_Corvane::WatchVideoIndex = int(RewardCode::MultipleReward);
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded(kPlacement);
}

void RewardBar::GetMultipleReward() { TakeReward(); }

// Both claim buttons go dead (one claim per win) and the coin animation plays;
// its end takes the coins (IKControll::GiveReward).
void RewardBar::TakeReward() {
    IKControll* controller = IKControll::instance.get();
    if (!controller) return;
    controller->SetRewardButtonsInteractable(false);
    if (controller->MoneyAddAnim) controller->MoneyAddAnim->SetActive(true);
}

}  // namespace game
