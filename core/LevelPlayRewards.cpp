/*
 * Connects reward codes to what they grant in level play, and screen buttons to the codes they ask
 * for. An ask and its grant share nothing but the code, so both sides must use the same one. Most
 * grants work on the level controller and go through OnController; the bonus level works through
 * the HUD instead. Each grant checks the optional parts it touches, so a scene without one of them
 * skips that step.
 */
#include "core/LevelPlayRewards.h"

#include "core/BonusPanelScript.h"
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "core/RewardBar.h"
#include "core/StepByStepProgress.h"
#include "core/UIObjectContainer.h"
#include "economy/CoinsTween.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "services/Data_Corvane.h"
#include "services/RewardActions.h"


#include <functional>

namespace game {
namespace {

// An action on the level controller, skipped (with a development line) while there is none.
void OnController(RewardCode code, std::function<void(IKControll&)> action) {
    RewardActions::RegisterOn<IKControll>(code, "level controller", std::move(action));
}

// Shared by the golf stick, treasure box and baseball bat grants, which close the offer before
// anything else.
void HideTryPowerPanel(IKControll& c) {
    if (c.TryPowerPanel) c.TryPowerPanel->SetActive(false);
}

// Code 21: the special golf stick for the rest of the level.
void GiveGolfStick(IKControll& c) {
    constexpr int kGolfStickProp = 4;
    HideTryPowerPanel(c);
    // Set to full speed whatever it was before, so a game halted behind the offer runs again.
    platform::Time::timeScale = 1.0f;
    // Stored before the event below, so a listener that reads it already finds the new prop.
    Data_Corvane::usingSpecialStick = kGolfStickProp;
    if (c.player)
        if (auto* body = c.player->GetComponent<platform::Rigidbody>())
            body->SetConstraints(platform::RigidbodyConstraints::FreezeRotation);
    if (!IKControll::ChangePropsOnCharcter.empty()) IKControll::ChangePropsOnCharcter.Invoke(kGolfStickProp);
    UIObjectContainer* hud = UIObjectContainer::Instance();
    if (hud && hud->golfButtton) hud->golfButtton->SetActive(false);
}

// Code 26: 200 coins from a treasure box, paid when the congratulation's coin flight lands.
void OpenTreasureBox(IKControll& c) {
    constexpr int kTreasureCoins = 200;
    HideTryPowerPanel(c);
    // Without this object nothing is paid: the coin amount travels with the flight found inside
    // it. The offer panel is closed all the same.
    if (!c.CongratsText) return;
    if (auto* label = c.CongratsText->GetComponentInChildren<platform::Text>(true))
        label->text = "You got 200 cash in a treasure box";
    // Text and amount are set before the object is shown, so the flight starts with its 200 coins;
    // the true argument lets the search find children that are still inactive. The label spells
    // out its own 200, so a new kTreasureCoins needs a new text as well.
    if (auto* flight = c.CongratsText->GetComponentInChildren<CoinsTween>(true)) flight->AmountToAdd = kTreasureCoins;
    c.CongratsText->SetActive(true);
}

void RegisterActions() {
    // The bar is looked up when the reward is paid, not at registration, so it may be assigned or
    // replaced in between.
    OnController(RewardCode::MultipleReward, [](IKControll& c) {
        if (c.rewardBar) c.rewardBar->GetMultipleReward();
    });
    OnController(RewardCode::SpecialReward, [](IKControll& c) { c.GetSpecialReward(); });
    OnController(RewardCode::SkipLevel, [](IKControll& c) { c.SkipLevel(); });
    OnController(RewardCode::SpecialLevel, [](IKControll& c) { c.PlaySpecialLevel(); });
    OnController(RewardCode::ParachuteMoney, [](IKControll& c) { c.GiveMoneyParachute(); });
    // Registered directly, without OnController, because it needs the HUD and not the level
    // controller.
    RewardActions::Register(RewardCode::BonusLevel, [] {
        UIObjectContainer* hud = UIObjectContainer::Instance();
        if (hud && hud->bonusPanelScript) hud->bonusPanelScript->PlayBonusLevel();
    });
    OnController(RewardCode::SpecialMission, [](IKControll& c) {
        if (c.stepByStepProgress) c.stepByStepProgress->PlaySpeicalLevel();
    });
    OnController(RewardCode::GolfStick, GiveGolfStick);
    OnController(RewardCode::TreasureBox, OpenTreasureBox);
    OnController(RewardCode::BaseballBat, [](IKControll& c) {
        HideTryPowerPanel(c);
        // The level's extraTask takes over while taskIndex stays, so the next SetTask goes on with
        // the following listed task: from task 1 to task 2.
        if (c.levelManager) c.levelManager->ReplaceTask();
    });
}

// The buttons of level play's screens that ask for a video, as scene data binds them.
void RegisterAsks() {
    // Component and method are given as text and must match the scene data's spelling. Several
    // buttons may share a code, as the two BonusLevel asks and the two MultipleReward asks do.
    RewardActions::RegisterAsk("IKControll", "WatchVideoSkipLevel", RewardCode::SkipLevel);
    RewardActions::RegisterAsk("IKControll", "VideoSpecialReward", RewardCode::SpecialReward);
    RewardActions::RegisterAsk("IKControll", "SpecialLevelAd", RewardCode::SpecialLevel);
    RewardActions::RegisterAsk("IKControll", "WatchVideoParachute", RewardCode::ParachuteMoney);
    RewardActions::RegisterAsk("IKControll", "BonusLevelAd", RewardCode::BonusLevel);
    RewardActions::RegisterAsk("BonusPanelScript", "WatchADToPlayBonusLevel", RewardCode::BonusLevel);
    RewardActions::RegisterAsk("RewardBar", "VideoMultipleReward", RewardCode::MultipleReward);
    RewardActions::RegisterAsk("RewardSpeedoMeter", "VideoMultipleReward", RewardCode::MultipleReward);
    RewardActions::RegisterAsk("StepByStepProgress", "OnPressingPlayLevelButton", RewardCode::SpecialMission);
}

}  // namespace

// Only records the actions and asks; no grant runs here, and the level controller need not exist
// yet.
void RegisterLevelPlayRewards() {
    RegisterActions();
    RegisterAsks();
}

}  // namespace game
