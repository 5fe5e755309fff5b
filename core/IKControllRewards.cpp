// The level controller's level-end rewards: the reward-character reveal, the gift
// bar, the claim with the next-level decision, the rate-us prompt, and the coin
// operations.
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "core/PlayModes.h"
#include "core/PowerUpAnimation.h"
#include "core/RewardBar.h"
#include "economy/Wallet.h"
#include "shell/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/device/ProgressStore.h"
#include "platform/scene/SceneManager.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"
#include "services/RateUs.h"

#include <fmt/format.h>

#include <algorithm>
#include "shell/Saturating.h"
#include "shell/Shown.h"

namespace game {

using platform::ProgressStore;

namespace {

constexpr float kRevealPause = 1.25f;
constexpr float kRevealStep = 0.01f;
constexpr float kRevealStepTime = 0.05f;
constexpr float kGiftStep1 = 0.3f;
constexpr float kGiftStep2 = 0.575f;

void ShowParent(const platform::Ref<platform::Text>& label, bool on) {
    if (label && label->transform().parent()) label->transform().parent()->gameObject().SetActive(on);
}

}  // namespace

void IKControll::SetRewardButtonsInteractable(bool on) {
    if (doubleRewardButton) doubleRewardButton->interactable = on;
    if (singleRewardButton) singleRewardButton->interactable = on;
}

// ---- reward character ----

// Advances the reward-character counter and starts the reveal of the character it
// reaches; characters already unlocked are passed over. -1 when there is none. The
// counter is written with the claim, in its store batch: a level won again after a stop
// before the claim counts once.
int IKControll::RewardCharacterStep() {
    int c = keys::CharacterUnlockIndex.IsSet() ? keys::CharacterUnlockIndex.Get() : -1;
    while (true) {
        c = Next(c);
        pendingUnlockCount = c;
        const size_t slot = size_t(c / 2);
        const int candidate = slot < rewardCharactersUnlockIndexNew.size() ? rewardCharactersUnlockIndexNew[slot] : -1;
        if (candidate == -1 || !Mode().OffersRewardCharacter()) {
            ShowParent(RewardPrecentageText, false);
            return -1;
        }
        if (keys::PlayerUnlock(candidate).Get() == 1) continue;

        ShowParent(RewardPrecentageText, true);
        if (candidate >= 0 && size_t(candidate) < rewardSpritesHalfBodyNew.size()) {
            if (RewardImage) RewardImage->sprite = rewardSpritesHalfBodyNew[size_t(candidate)];
            if (RewardImageFill) RewardImageFill->sprite = rewardSpritesHalfBodyNew[size_t(candidate)];
        }
        if (RewardImageCoroutine) StopCoroutine(RewardImageCoroutine);
        // An odd count uncovers the second half and offers the character; an even one the first half.
        RewardImageCoroutine = c % 2 == 1 ? StartCoroutine(StartLevelRewardImageFill(0.0f, candidate))
                                          : StartCoroutine(StartLevelRewardImageFill(0.5f, 0));
        AdvanceGiftBar();
        return candidate;
    }
}

// The cover hides `hidden` of the picture; the label shows the uncovered part.
void IKControll::ShowRewardCover(float hidden) {
    if (RewardImageFill) RewardImageFill->SetFillAmount(hidden);
    if (RewardPrecentageText) RewardPrecentageText->text = std::to_string(int(100.0f - hidden * 100.0f)) + "%";
}

void IKControll::OnEnable() {
    rateUsClosed_ = RateUs::PanelHidden.Add([this] {
        if (rateUsOnSpecialReward) Show(SpecialRewardPanal, true);
    });
}

void IKControll::OnDisable() { RateUs::PanelHidden.Remove(rateUsClosed_); }

platform::Sequence IKControll::StartLevelRewardImageFill(float target, int unlockIndex) {
    rateUsOnSpecialReward = false;
    float i = target == 0.0f ? 0.5f : 1.0f;
    ShowRewardCover(i);
    co_await platform::WaitForSeconds(kRevealPause);
    while (i > target) {
        i -= kRevealStep;
        ShowRewardCover(i);
        co_await platform::WaitForSeconds(kRevealStepTime);
    }
    if (levelCompleteAnimator) levelCompleteAnimator->SetBool("ShowPhase2", true);

    // The rate-us prompt after the third normal level and every tenth one.
    const int won = keys::Level.Get();
    if (keys::Rated.Get() != 1 && metaIndex == -1 && (won == 2 || (won + 1) % 10 == 0)) {
        rateUsOnSpecialReward = true;
        Show(RateUsPanel, true);
    }
    if (target != 0.0f) {
        rateUsOnSpecialReward = false;
        if (RewardImageFill) RewardImageFill->SetFillAmount(0.5f);
        if (RewardPrecentageText) RewardPrecentageText->text = "50%";
        co_return;
    }
    if (RewardImageFill) RewardImageFill->SetFillAmount(0.0f);
    ShowParent(RewardPrecentageText, false);
    if (unlockIndex >= 0 && size_t(unlockIndex) < rewardCharacters3DNew.size() &&
        rewardCharacters3DNew[size_t(unlockIndex)]) {
        platform::GameObject& model = *rewardCharacters3DNew[size_t(unlockIndex)];
        if (SpecialRewardNameText) SpecialRewardNameText->text = model.name;
        model.SetActive(true);
    }
    specialRewardIndex = unlockIndex;
    // With the rate-us panel on screen, that panel shows the offer when it closes.
    if (!rateUsOnSpecialReward) Show(SpecialRewardPanal, true);
}

// Every third win that reveals a reward character opens the gift.
void IKControll::AdvanceGiftBar() {
    if (!LevelCompleteFill) return;
    const float fill = LevelCompleteFill->fillAmount();
    float next = fill;
    if (fill == 0.0f || fill == 1.0f)
        next = kGiftStep1;
    else if (fill == kGiftStep1)
        next = kGiftStep2;
    else if (fill == kGiftStep2)
        next = 1.0f;
    else
        return;
    LevelCompleteFill->SetFillAmount(next);
    if (!LevelCompleteGiftImage) return;
    const bool open = next == 1.0f;
    if (auto* button = LevelCompleteGiftImage->GetComponent<platform::Button>()) button->interactable = open;
    if (auto* idle = LevelCompleteGiftImage->GetComponent<PowerUpAnimation>()) idle->SetEnabled(open);
}

void IKControll::VideoSpecialReward() {
    Data_Corvane::WatchVideoIndex = int(RewardCode::SpecialReward);
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded("special_reward");
}

void IKControll::GetSpecialReward() {
    keys::PlayerUnlock(specialRewardIndex).Set(1);
    keys::Player.Set(specialRewardIndex);
    SwitchPlayer();
    // Loading the new character puts the win panel back to its first phase; the offer came in
    // the second one, with the claim buttons, and the level is still to be claimed.
    if (levelCompleteAnimator && LevelCompletePanal && LevelCompletePanal->activeSelf())
        levelCompleteAnimator->SetBool("ShowPhase2", true);
    Show(SpecialRewardPanal, false);
}

// ---- the claim ----

void IKControll::GiveReward() {
    if (AdsManager::Instance) AdsManager::Instance->DestroyCollapsibleBanner();
    const int won = ClaimAndChooseNext();
    if (LoadsAnotherScene(won)) return;

    currentLevel = -1;
    HideEndPanels();
    ReloadInPlace();
}

// Pays the coins and records the next level in one store write, so a run that stops in
// between can neither pay a level twice nor skip it unpaid. Returns the next normal level.
int IKControll::ClaimAndChooseNext() {
    platform::ProgressStore::Batch together;
    const int multiplier = rewardBar ? rewardBar->currentMultiplier : 1;
    const int reward = levelManager ? levelManager->levelReward * multiplier : 0;
    AddMoney(reward);

    const int won = Mode().Claim(*this);
    if (pendingUnlockCount) keys::CharacterUnlockIndex.Set(*pendingUnlockCount);
    pendingUnlockCount.reset();
    keys::LoadMisson.Set(0);
    return won;
}

// A next level that is a scene of its own replaces the main scene.
bool IKControll::LoadsAnotherScene(int nextNormalLevel) {
    const Levels* next = nullptr;
    if (metaIndex != -1 && metaIndex >= 0 && size_t(metaIndex) < metaLevels.size())
        next = &metaLevels[size_t(metaIndex)];
    else if (metaIndex == -1 && nextNormalLevel >= 0 && size_t(nextNormalLevel) < levels1.size())
        next = &levels1[size_t(nextNormalLevel)];
    if (!next || next->Prefeb) return false;
    platform::SceneManager::LoadScene(next->SceneName);
    return true;
}

void IKControll::ShouldShowMetaWorldAfterLevel() {
    if (showWorld) return;
    if (AdsManager::Instance) MetaAfterLevel = AdsManager::Instance->MetaAfterLevel;
    const int won = keys::Level.Get();
    showWorld = MetaAfterLevel == 0 || (MetaAfterLevel == 1 && won % 2 == 1) || (MetaAfterLevel == 2 && won % 3 == 2);
}

// ---- coins ----

void IKControll::AddMoney() { AddMoney(kAddMoneyButton); }

void IKControll::AddMoney(int amount) { Wallet::Add(amount); }

void IKControll::WatchVideoParachute() {
    Data_Corvane::WatchVideoIndex = int(RewardCode::ParachuteMoney);
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded("parachute_money");
}

// The parachute video has no coin amount of its own: the reward pays nothing.
void IKControll::GiveMoneyParachute() { platform::Log::Dev("parachute money: nothing to pay"); }

}  // namespace game
