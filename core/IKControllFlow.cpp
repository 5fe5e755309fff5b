// The level controller's flow: start, win, fail, restart, skip, switch, pause and
// the special-event and bonus level entries.
#include "shell/SoundManager.h"
#include "shell/VibrationsManager.h"
#include "character/CharacterAnimationTrigger.h"
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "core/LevelReports.h"
#include "core/PlayModes.h"
#include "core/PowerUpAnimation.h"
#include "core/RewardBar.h"
#include "core/StepByStepProgress.h"
#include "shell/StoreKeys.h"
#include "core/TutorialManager.h"
#include "core/UIObjectContainer.h"
#include "economy/CoinsTween.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/ProgressStore.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"

#include <fmt/format.h>
#include "shell/Shown.h"
#include "shell/Saturating.h"

namespace game {

using platform::ProgressStore;

namespace {

void PlayClip(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayOneShotClip(sound->*clip);
}

}  // namespace

void IKControll::TriggerPlayer(const char* trigger) {
    if (playerAnimator) playerAnimator->SetTrigger(trigger);
}

// ---- start ----

void IKControll::StartGame() {
    OnGameStart.Invoke();
    if (!levelManager) return;
    // The missions panel belongs to the start screen: opened during play it would pause
    // a running level under it.
    Show(SpecialMissionButton, false);
    if (const LevelKindHandler* kind = PlayModes::KindOf(*levelManager)) kind->OnStart(*this);
}

// The level's mini-game prop in the character's hand, or the special stick a video granted.
void IKControll::ShowMiniGameProp() {
    if (!playerAnimController || playerAnimController->MinigameProp.empty()) return;
    if (Data_Corvane::usingSpecialStick != -1) {
        playerAnimController->SetCharacterProps(Data_Corvane::usingSpecialStick);
        return;
    }
    const int prop = levelManager->MiniGameProp;
    auto& props = playerAnimController->MinigameProp;
    if (prop >= 0 && size_t(prop) < props.size()) Show(props[size_t(prop)], true);
}

void IKControll::StartFight() {
    PlayClip(&SoundManager::fightVOSound);
    Show(VSScreenPanal, false);
    Show(StartGamePanal, false);
    Show(MainMenuButtons, false);
    TriggerPlayer("StartWalk");
    Invoke("ShowTryPowerRingFight", kRingFightOfferDelay);
}

void IKControll::StartGameRegularly() {
    Show(StartGamePanal, false);
    Show(MainMenuButtons, false);  // skins, stories, mission: start-screen buttons, not play
    if (UIObjectContainer* hud = UIObjectContainer::Instance()) hud->EnableSomeScreenButton(1, false);
    TriggerPlayer("StartRunning");
}

// ---- win ----

void IKControll::LevelComplete() {
    if (levelManager) levelManager->SetTutorialsToEnd();
    Data_Corvane::usingSpecialStick = -1;
    Show(TryPowerPanelRingFight, false);
    Show(MissionPrompt, false);

    const bool specialEvent = Mode().ShowsBonusGift();
    Show(SpecialLevelGift, specialEvent);
    if (specialEvent && SpecialLevelGift && SpecialLevelGift->transform().childCount() > 0) {
        platform::GameObject& gift = SpecialLevelGift->transform().GetChild(0)->gameObject();
        if (auto* button = gift.GetComponent<platform::Button>()) button->interactable = true;
        if (auto* idle = gift.GetComponent<PowerUpAnimation>()) idle->SetEnabled(true);
    }
    if (RewardImage) RewardImage->gameObject().SetActive(!specialEvent);
    for (auto& model : rewardCharacters3DNew) Show(model, false);

    metaIndex = keys::MetaLevel.Get();
    const PlayModeHandler& mode = Mode();
    const int reportNumber = mode.ReportNumber(*this);  // a mission is numbered before it advances
    mode.OnWin(*this);
    const int candidate = RewardCharacterStep();
    LevelReports::Send(mode.ReportMode(), LevelReports::Status::Complete, reportNumber);
    platform::Log::Transcript(fmt::format("level complete: {}", reportNumber));

    if (VibrationsManager::instance) VibrationsManager::instance->TriggerSuccess();
    PlayClip(&SoundManager::LevelWinSound);
    if (rewardBar && levelManager) rewardBar->currentReward = float(levelManager->levelReward);
    ShowCollapsibleBanner();
    Show(LevelCompletePanal, true);
    if ((candidate == -1 || !mode.OffersRewardCharacter()) && levelCompleteAnimator)
        levelCompleteAnimator->SetBool("ShowPhase2", true);
}

// Once per completion: the next special mission; after the last one the set starts
// again and a congratulation flight pays the set bonus when it lands.
void IKControll::AdvanceSpecialMission() {
    int next = Next(speicalLevelIndex());
    if (next >= int(specialLevels.size())) {
        next = 0;
        if (CongratsText) {
            if (auto* label = CongratsText->GetComponentInChildren<platform::Text>(true))
                label->text = "Congratulations you got 2000 cash on completing 5 special levels";
            if (auto* flight = CongratsText->GetComponentInChildren<CoinsTween>(true))
                flight->AmountToAdd = kMissionSetBonus;
            CongratsText->SetActive(true);
        }
    }
    SetSpeicalLevelIndex(next);
}

// ---- fail ----

void IKControll::LevelFail(std::string failReason) {
    Show(TryPowerPanelRingFight, false);
    Show(MissionPrompt, false);
    const PlayModeHandler& mode = Mode();
    const int levelNumber = Next(keys::Level.Get());
    // One "Game_Fail" per fail: the reason event carries the mission number too, and
    // the fail report below leaves its own "Game_Fail" out.
    std::optional<int> mission;
    if (mode.ReportMode() == PlayMode::SpecialMission) mission = mode.ReportNumber(*this);
    LevelReports::SendFailReason(levelNumber, failReason, mission);

    Show(TryPower, false);
    // A knock-down's slow motion ends with the level: the panel and what follows run at full speed.
    platform::Time::timeScale = 1.0f;
    if (tutorialManager) tutorialManager->HideTutorials();
    if (VibrationsManager::instance) VibrationsManager::instance->TriggerFailure();
    PlayClip(&SoundManager::levelFailClip);
    Show(LevelFailPanal, true);
    ShowFailButtons();
    LevelReports::Send(mode.ReportMode(), LevelReports::Status::Fail, mode.ReportNumber(*this),
                       !LevelReports::FailRepeatsReasonEvent(mode.ReportMode()));
    platform::Log::Transcript(fmt::format("level fail: {} ({})", mode.ReportNumber(*this), failReason));
    ShowCollapsibleBanner();
}

// Normal levels, special missions and the special-event level offer a skip by video;
// every level can be tried again, so a player without a video (or without the ads'
// fill) is never held on the fail panel.
void IKControll::ShowFailButtons() {
    Show(skipLevel, Mode().OffersSkipOnFail());
    Show(retryLevel, true);
}

// ---- reloads ----

void IKControll::HideEndPanels() {
    Show(LevelCompletePanal, false);
    Show(LevelFailPanal, false);
    Show(MoneyAddAnim, false);
    Show(MainMenuButtons, true);
    Show(StartGamePanal, true);
}

void IKControll::ReloadInPlace() {
    platform::Destroy(level);
    platform::Destroy(player);
    LoadLevel();
    LoadPlayer();
}

void IKControll::Restart() { RestartLevel(true); }

// A restart from the pause panel is no end of the level: paying the reward there would
// let every restart mint coins.
void IKControll::PauseRestart() { RestartLevel(false); }

void IKControll::RestartLevel(bool payReward) {
    platform::Time::timeScale = 1.0f;
    Show(GameplayCanvas, true);
    Show(PauseButton, true);
    Show(PausePanel, false);
    if (payReward && levelManager) AddMoney(levelManager->levelReward);
    HideEndPanels();
    ReloadInPlace();
    if (AdsManager::Instance) AdsManager::Instance->DestroyCollapsibleBanner();
}

void IKControll::SwitchCharacterAndRestart() {
    HideEndPanels();
    ReloadInPlace();
    if (AdsManager::Instance) AdsManager::Instance->DestroyCollapsibleBanner();
}

void IKControll::SwitchLevel() {
    const int next = Next(keys::Level.Get());
    keys::Level.Set(next < int(levels1.size()) ? next : 0);
    platform::Destroy(level);
    platform::Destroy(player);
    Show(StartGamePanal, true);
    LoadLevel();
    LoadPlayer();
}

// The new character takes the old one's place and pose: switched on the win panel, it
// stands where the camera looks (at the finish), not back on the start line far away.
void IKControll::SwitchPlayer() {
    const bool placed = bool(player);
    const platform::Vector3 at = placed ? player->transform().position() : platform::Vector3();
    const platform::Quaternion facing = placed ? player->transform().rotation() : platform::Quaternion::identity;
    const int action = playerAnimator ? playerAnimator->GetInteger("Action") : 0;
    platform::Destroy(player);
    LoadPlayer();
    if (!placed || !player) return;
    player->transform().SetPositionAndRotation(at, facing);
    if (playerAnimator) playerAnimator->SetInteger("Action", action);
}

void IKControll::WatchVideoSkipLevel() {
    Data_Corvane::WatchVideoIndex = int(RewardCode::SkipLevel);
    if (AdsManager::Instance)
        AdsManager::Instance->ShowRewarded("skip_level_" + std::to_string(keys::Level.Get()));
}

void IKControll::SkipLevel() {
    Mode().Skip(*this);
    Restart();
}

// ---- pause and time ----

void IKControll::Pause() {
    platform::Time::timeScale = 0.0f;
    Show(GameplayCanvas, false);
    Show(PausePanel, true);
}

void IKControll::Resume() {
    platform::Time::timeScale = 1.0f;
    Show(GameplayCanvas, true);
    Show(PausePanel, false);
}

void IKControll::SetTimeScale(int value) { platform::Time::timeScale = float(value); }

void IKControll::SetGameTime(int value) { platform::Time::timeScale = float(value); }

// ---- leaving a level for another scene ----

void IKControll::OnPressingBackButton() {
    keys::MetaLevel.Set(keys::MetaLevelNone);
    Data_Corvane::usingSpecialStick = -1;
    SetSendMeToWorld(1);
    if (UIObjectContainer* hud = UIObjectContainer::Instance()) hud->ActiveLoadingPanel(true);
}

void IKControll::SpecialLevelAd() {
    Data_Corvane::WatchVideoIndex = int(RewardCode::SpecialLevel);
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded("special_level_christmas");
}

void IKControll::PlaySpecialLevel() {
    keys::MetaLevel.Set(kSpecialEventLevel);
    Invoke("PlaySpecialLevelNow", kSceneReloadDelay);
}

// The whole scene loads again; the new controller plays the requested meta level.
void IKControll::PlaySpecialLevelNow() {
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().buildIndex());
}

void IKControll::BonusLevelAd() {
    Data_Corvane::WatchVideoIndex = int(RewardCode::BonusLevel);
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded("bonus_level");
}

void IKControll::PlayBonusLevel() {
    keys::BonusLevel.Set(1);
    keys::MetaLevel.Set(kSpecialEventLevel);
    Invoke("PlaySpecialLevelNow", kSceneReloadDelay);
}

void IKControll::HideSpecialLevelPanel() {
    if (keys::RemoveAds.Get() != 1 && AdsManager::Instance)
        AdsManager::Instance->ShowInterstitial("BonusLevelPanel");
    Show(BonusLevelPanel, false);
}

void IKControll::OnPressingStepByStepProgressButton() {
    if (stepByStepProgress) stepByStepProgress->gameObject().SetActive(true);
    platform::Time::timeScale = 0.0f;
}

void IKControll::ShowCollapsibleBanner() {
    if (AdsManager::Instance) AdsManager::Instance->ShowCollapsibleBanner();
}

void IKControll::HideCollapsibleBanner() {
    if (AdsManager::Instance) AdsManager::Instance->DestroyCollapsibleBanner();
}

}  // namespace game
