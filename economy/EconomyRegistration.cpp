/*
 * Enters the economy's components, records and rewarded-video actions under the names and codes by
 * which they are looked up later. RegisterEconomy runs first and binds fields and methods by name,
 * with one helper for each group of screens. RegisterEconomyRewards then gives the economy's
 * reward codes their actions and ties the methods that ask for a video to those codes, so an
 * asking method and its payment meet only through the code.
 */
#include "economy/EconomyRegistration.h"

#include "economy/DailyRewardStyling.h"
#include "economy/DotForSound.h"
#include "economy/DotLight.h"
#include "economy/FortuneWheel.h"
#include "economy/FreeUnlockItemsWithTime.h"
#include "economy/MainMenuManager.h"
#include "economy/PlayerSelection.h"
#include "economy/ScrollManager.h"
#include "economy/SkinChanger.h"
#include "economy/StoryManager.h"
#include "economy/TimerForSpin.h"
#include "economy/WheelPart.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeRegistry.h"
#include "services/RewardActions.h"

namespace game {
namespace {

using platform::TypeRegistry;

// The strings are the lookup keys and the member pointers the targets: renaming a C++ member
// leaves its key unchanged, while editing a string changes the name that callers must use.
void RegisterCharacterScreen(TypeRegistry& r) {
    r.Struct<CharacterSelection>("CharacterSelection")
        .Field("name", &CharacterSelection::name)
        .Field("character", &CharacterSelection::character)
        .Field("characterSprite", &CharacterSelection::characterSprite)
        .Field("characterImage", &CharacterSelection::characterImage)
        .Field("price", &CharacterSelection::price);
    using P = PlayerSelection;
    // A method with an argument names its type in angle brackets: SetSelectedItem and
    // UnlockCharacter take an int, while SelectCharacter takes nothing here, unlike the method of
    // the same name in MainMenuManager.
    r.Type<P>("PlayerSelection")
        .Field("character", &P::character)
        .Field("newCharacter", &P::newCharacter)
        .Field("characterImages", &P::characterImages)
        .Field("charactersNew", &P::charactersNew)
        .Field("causalChar", &P::causalChar)
        .Field("newChar", &P::newChar)
        .Field("selectImage", &P::selectImage)
        .Field("unselectImage", &P::unselectImage)
        .Method<int>("SetSelectedItem", &P::SetSelectedItem)
        .Method("Buy", &P::Buy)
        .Method("WatchVideoToUnlockPlayer", &P::WatchVideoToUnlockPlayer)
        .Method("PlayerUnlockedVideo", &P::PlayerUnlockedVideo)
        .Method("SelectCharacter", &P::SelectCharacter)
        .Method("PlayerChanger", &P::PlayerChanger)
        .Method<int>("UnlockCharacter", &P::UnlockCharacter)
        .Method("OnPressingBackButton", &P::OnPressingBackButton);
    r.Type<ScrollManager>("ScrollManager")
        .Field("m_ScrollRect", &ScrollManager::m_ScrollRect)
        .Field("m_scrollDuration", &ScrollManager::m_scrollDuration)
        .Field("m_scrollEase", &ScrollManager::m_scrollEase)
        .Field("m_GridLayoutGroup", &ScrollManager::m_GridLayoutGroup)
        .Method<int>("ScrollIntoView", &ScrollManager::ScrollIntoView);
    r.Type<SkinChanger>("SkinChanger")
        .Field("characterSkins", &SkinChanger::characterSkins)
        .Method<int>("SelectCharacterSkin", &SkinChanger::SelectCharacterSkin);
}

void RegisterWheelFields(platform::TypeBuilder<FortuneWheel>& t) {
    using W = FortuneWheel;
    t.Field("prizes", &W::prizes)
        .Field("winParticles", &W::winParticles)
        .Field("tingSound", &W::tingSound)
        .Field("speedMultiplier", &W::speedMultiplier)
        .Field("duration", &W::duration)
        .Field("timedTurn", &W::timedTurn)
        .Field("availableTurn", &W::availableTurn)
        .Field("coinsTurn", &W::coinsTurn)
        .Field("cost", &W::cost)
        .Field("prizeCharacter", &W::prizeCharacter)
        .Field("illuminatiDots", &W::illuminatiDots)
        .Field("animationCurve", &W::animationCurve)
        .Field("spinButton", &W::spinButton)
        .Field("Arrow", &W::Arrow)
        .Field("VideoIcon", &W::VideoIcon)
        .Field("CoinsAnim", &W::CoinsAnim)
        .Field("coinsText", &W::coinsText)
        .Field("selectedText", &W::selectedText)
        .Field("selectedImage", &W::selectedImage)
        .Field("timer4Spin", &W::timer4Spin)
        .Field("wheelToRotate", &W::wheelToRotate)
        .Field("wheelPartsParent", &W::wheelPartsParent)
        .Field("lightsParent", &W::lightsParent)
        .Field("winPanel", &W::winPanel)
        .Field("DoubleRewardButton", &W::DoubleRewardButton)
        .Field("TryAgainButton", &W::TryAgainButton)
        .Field("winPanalText", &W::winPanalText)
        .Field("winPanalImage", &W::winPanalImage)
        .Field("winPanalJackPotImage", &W::winPanalJackPotImage)
        .Field("rewardTxt", &W::rewardTxt);
}

void RegisterWheel(TypeRegistry& r) {
    using W = FortuneWheel;
    // The builder is kept in a variable because two steps use it: the fields go in through
    // RegisterWheelFields, then the methods are chained on below, all under the one name
    // FortuneWheel.
    auto wheel = r.Type<W>("FortuneWheel");
    RegisterWheelFields(wheel);
    // GiveReward and GiveDoubleReward both end in Pay, which clears the pending prize, so calling
    // one after the other by name does not pay twice.
    wheel.Method("onClickSpinNow", &W::onClickSpinNow)
        .Method("WatchVideoToSpin", &W::WatchVideoToSpin)
        .Method("GiveReward", &W::GiveReward)
        .Method("WatchVideoSpinReward", &W::WatchVideoSpinReward)
        .Method("GiveDoubleReward", &W::GiveDoubleReward)
        .Method("AddSpin", &W::AddSpin)
        .Method("AddSpins", &W::AddSpins)
        .Method("AddCoins", &W::AddCoins)
        .Method("PlayHitClip", &W::PlayHitClip)
        .Method("CloseWheel", &W::CloseWheel);
    r.Type<WheelPart>("WheelPart").Field("valueText", &WheelPart::valueText);
    r.Type<DotForSound>("DotForSound").Field("pointSprite", &DotForSound::pointSprite);
    r.Type<DotLight>("DotLight").Field("spRend", &DotLight::spRend);
    r.Type<TimerForSpin>("TimerForSpin")
        .Field("timerText", &TimerForSpin::timerText)
        .Field("time", &TimerForSpin::time)
        .Method("ResetTime", &TimerForSpin::ResetTime)
        .Method("ActivateFreeSpin", &TimerForSpin::ActivateFreeSpin);
}

void RegisterDailyReward(TypeRegistry& r) {
    r.Struct<DailyRewardMetaData>("DailyRewardMetaData")
        .Field("text", &DailyRewardMetaData::text)
        .Field("rewardSprite", &DailyRewardMetaData::rewardSprite);
    using D = DailyRewardStyling;
    // Reward1X and VideoDailyReward take the day as an int, while DoubleCollectDue takes none
    // because it works on the day due now. OnRewardAvailable, AddListners and ApplyPanelStyles get
    // no key here, and neither does the static Reward2X, which RegisterActions binds to its reward
    // code instead.
    r.Type<D>("DailyRewardStyling")
        .Field("panelStyles", &D::panelStyles)
        .Field("rewardImgHolder", &D::rewardImgHolder)
        .Field("rewardTxtHolder", &D::rewardTxtHolder)
        .Field("claimBtn", &D::claimBtn)
        .Field("timerTxtObj", &D::timerTxtObj)
        .Field("uiPanel", &D::uiPanel)
        .Field("cashPanel", &D::cashPanel)
        .Method("ShowDailyReward", &D::ShowDailyReward)
        .Method("ApplyUiStyling", &D::ApplyUiStyling)
        .Method<int>("Reward1X", &D::Reward1X)
        .Method<int>("VideoDailyReward", &D::VideoDailyReward)
        .Method("DoubleCollectDue", &D::DoubleCollectDue);
    r.Struct<UnlockTimedItems>("UnlockTimedItems")
        .Field("unlockTime", &UnlockTimedItems::unlockTime)
        .Field("timerText", &UnlockTimedItems::timerText)
        .Field("ShowItems", &UnlockTimedItems::ShowItems);
    r.Type<FreeUnlockItemsWithTime>("FreeUnlockItemsWithTime")
        .Field("unlockTimedItems", &FreeUnlockItemsWithTime::unlockTimedItems)
        .Method("StartTimer", &FreeUnlockItemsWithTime::StartTimer);
}

void RegisterStoriesAndMenu(TypeRegistry& r) {
    r.Struct<StoryMetaData>("StoryMetaData")
        .Field("storyName", &StoryMetaData::storyName)
        .Field("storyActive", &StoryMetaData::storyActive)
        .Field("storyUnActive", &StoryMetaData::storyUnActive);
    using S = StoryManager;
    // PlayStory has two ways in: by name through this entry, and through the PlayStory reward
    // code, whose action calls it on StoryManager::instance. VideoStory is tied to that code in
    // RegisterAsks.
    r.Type<S>("StoryManager")
        .Field("stories", &S::stories)
        .Field("storyNameHolderName", &S::storyNameHolderName)
        .Field("lockIconHolderName", &S::lockIconHolderName)
        .Field("StoryPanal", &S::StoryPanal)
        .Method<int>("VideoStory", &S::VideoStory)
        .Method("PlayStory", &S::PlayStory)
        .Method("CloseStories", &S::CloseStories);
    using M = MainMenuManager;
    r.Type<M>("MainMenuManager")
        .Field("character", &M::character)
        .Field("newCharacter", &M::newCharacter)
        .Field("FirstCharaterSelectionPanal", &M::FirstCharaterSelectionPanal)
        .Method<int>("SelectCharacter", &M::SelectCharacter)
        .Method("ButtonClickSound", &M::ButtonClickSound)
        .Method<std::shared_ptr<platform::AudioClip>>("ButtonClickCustomSound", &M::ButtonClickCustomSound)
        .Method("ShowInter", &M::ShowInter)
        .Method("ShowRewarded", &M::ShowRewarded)
        .Method("RequestBanner", &M::RequestBanner)
        .Method("ShowBannerAdmob", &M::ShowBannerAdmob)
        .Method("HideBannerAdmob", &M::HideBannerAdmob);
}

// The wheel's video rewards land on the wheel of the loaded scenes, when there is one.
void OnWheel(RewardCode code, void (*action)(FortuneWheel&)) {
    // Both code and action are captured by value because the lambda runs after this call has
    // returned. The action is a plain function pointer, so a lambda passed to OnWheel may capture
    // nothing and works on the wheel it is handed.
    RewardActions::Register(code, [code, action] {
        // The wheel is looked up when the reward arrives, so one loaded since registration is
        // found; with none, the reward is only logged.
        if (FortuneWheel* wheel = FortuneWheel::Instance())
            action(*wheel);
        else
            platform::Log::Dev("Reward code " + std::to_string(int(code)) + ": no fortune wheel");
    });
}

void RegisterActions() {
    RewardActions::Register(RewardCode::UnlockCharacter, [] {
        platform::Log::Dev("Character2");
        PlayerSelection::GiveVideoUnlock();
    });
    RewardActions::Register(RewardCode::DoubleDailyReward, &DailyRewardStyling::Reward2X);
    RewardActions::Register(RewardCode::PlayStory, [] {
        if (StoryManager* stories = StoryManager::instance.get())
            stories->PlayStory();
        else
            platform::Log::Dev("Reward code 5: no stories screen");
    });
    // A video that pays after the prize was claimed changes nothing: GiveDoubleReward goes through
    // Pay, which returns when no prize is pending.
    OnWheel(RewardCode::DoubleSpinReward, [](FortuneWheel& w) { w.GiveDoubleReward(); });
    // The order matters. AddSpin stores the spin and runs CheckSpinAvailable, which, with
    // availableTurn set, hides the video icon and picks the stored spin; onClickSpinNow then
    // spends it. Clicking first, with the icon still up, would ask for another video. If a spin is
    // already running, the click returns and the added spin stays stored.
    OnWheel(RewardCode::FreeSpin, [](FortuneWheel& w) {
        w.AddSpin();
        w.onClickSpinNow();
    });
}

// Seven asking methods share five codes: the two daily-reward methods lead to DoubleDailyReward,
// and VideoStory and ShowRewarded both lead to PlayStory. Each pair of strings has to match a type
// and method name registered above, and the compiler cannot check that.
void RegisterAsks() {
    RewardActions::RegisterAsk("PlayerSelection", "WatchVideoToUnlockPlayer", RewardCode::UnlockCharacter);
    RewardActions::RegisterAsk("DailyRewardStyling", "VideoDailyReward", RewardCode::DoubleDailyReward);
    RewardActions::RegisterAsk("DailyRewardStyling", "DoubleCollectDue", RewardCode::DoubleDailyReward);
    RewardActions::RegisterAsk("StoryManager", "VideoStory", RewardCode::PlayStory);
    RewardActions::RegisterAsk("MainMenuManager", "ShowRewarded", RewardCode::PlayStory);
    // This pair and the next mirror the AskVideo calls in FortuneWheel: WatchVideoSpinReward
    // passes DoubleSpinReward and WatchVideoToSpin passes FreeSpin. Change a code in both places
    // together.
    RewardActions::RegisterAsk("FortuneWheel", "WatchVideoSpinReward", RewardCode::DoubleSpinReward);
    RewardActions::RegisterAsk("FortuneWheel", "WatchVideoToSpin", RewardCode::FreeSpin);
}

}  // namespace

void RegisterEconomy(TypeRegistry& registry) {
    RegisterCharacterScreen(registry);
    RegisterWheel(registry);
    RegisterDailyReward(registry);
    RegisterStoriesAndMenu(registry);
}

void RegisterEconomyRewards() {
    // Actions go first, so each code named by an ask already has something to run.
    RegisterActions();
    RegisterAsks();
}

}  // namespace game
