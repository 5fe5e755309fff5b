#pragma once
// The level controller of the main scene. It loads the level and the character of
// the current play mode (normal level, meta level, special mission, open world,
// bonus level), runs the start, win, fail, restart, skip and switch paths, pays the
// level-end rewards, and reports each level to the analytics services. It owns the
// level object and the character object it created: every reload destroys both and
// creates them again in place.
#include "character/LimbControl.h"
#include "core/Levels.h"
#include "core/PlayModeHandler.h"
#include "platform/core/RunLocal.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class LevelBar;
class LevelManager;
class RewardBar;
class RewardSpeedoMeter;
class StepByStepProgress;
class TutorialManager;
class WorldPoint;


class IKControll : public LimbControl {
public:
    static constexpr int kSpecialEventLevel = 14;  // the special-event / first bonus meta level
    static constexpr float kSceneReloadDelay = 0.05f;
    static constexpr int kMissionSetBonus = 2000;
    static constexpr int kAddMoneyButton = 500;

    bool testing = false;
    static inline platform::RunLocal<platform::Ref<IKControll>> instance;
    platform::Ref<platform::GameObject> level;
    std::vector<Levels> levels, levels1, levels2;
    int metaIndex = -1;
    int currentLevel = -1;
    std::vector<Levels> metaLevels;
    std::vector<Levels> specialLevels;
    std::vector<int> metaLevelsLoadRequest;
    std::vector<int> metaLevelsLoadIndex;
    platform::Ref<LevelManager> levelManager;
    platform::Ref<TutorialManager> tutorialManager;
    bool showWorld = false;
    platform::Ref<platform::GameObject> WorldLevel;
    platform::Ref<WorldPoint> metaGamePoint;
    int pendingWorldReward = 0;  // coins of a reward spot's video, paid when its coin flight lands
    platform::Ref<platform::GameObject> playerJoystick;
    std::vector<int> worldLevelLoadRequest;
    std::vector<platform::Ref<platform::GameObject>> playersNew, playersWorldMetaNew;
    platform::Ref<platform::GameObject> fightParticles;
    // The loaded character's health component, when it carries one (a CharacterHealth).
    platform::Ref<platform::MonoBehaviour> playerHealthController;
    platform::Ref<platform::GameObject> StartGamePanal, MainMenuButtons, VSScreenPanal, GameplayCanvas;
    platform::Ref<platform::GameObject> WorldMetaPanal, WorldMetaTutorial, PlayButtonWorldMeta, WorldOpenButton,
        WorldCloseButton;
    platform::Ref<platform::GameObject> SpecialMissionButton, SpecialLevelPanel, SpecialLevelGift,
        RateUsPanel;
    platform::Ref<platform::Text> levelNoTxt, currentLevetText, nextLevelText, worldNameText;
    platform::Ref<LevelBar> levelBar;
    platform::Ref<platform::GameObject> TryPowerTimer, TryPowerPanelRingFight;
    // The character's power shows (a PowerShow).
    platform::Ref<platform::MonoBehaviour> playerPowers;
    platform::Ref<platform::GameObject> BonusLevelPanel;
    platform::Ref<platform::GameObject> cashAnimMeta, CongratsText;
    platform::Ref<platform::GameObject> backButton, PausePanel;
    platform::Ref<platform::GameObject> LevelCompletePanal;
    platform::Ref<platform::Animator> levelCompleteAnimator;
    platform::Ref<RewardSpeedoMeter> rewardSpeedoMeter;
    platform::Ref<RewardBar> rewardBar;
    platform::Ref<platform::GameObject> MoneyAddAnim;
    platform::Ref<platform::Image> LevelCompleteFill;
    platform::Ref<platform::GameObject> LevelCompleteGiftImage;
    using Sprites = std::vector<std::shared_ptr<platform::Sprite>>;
    Sprites rewardSpritesHalfBody, rewardSpritesFullBody;
    std::vector<platform::Ref<platform::GameObject>> rewardCharacters3D;
    std::vector<int> rewardCharactersUnlockIndex;
    Sprites rewardSpritesHalfBodyNew, rewardSpritesFullBodyNew;
    std::vector<platform::Ref<platform::GameObject>> rewardCharacters3DNew;
    std::vector<int> rewardCharactersUnlockIndexNew;
    platform::Ref<platform::Image> RewardImage, RewardImageFill;
    platform::Ref<platform::Text> RewardPrecentageText;
    platform::Ref<platform::GameObject> SpecialRewardPanal;
    platform::Ref<platform::Image> SpecialRewardImage;
    platform::Ref<platform::Text> SpecialRewardNameText;
    platform::Ref<platform::Button> doubleRewardButton, singleRewardButton;
    int specialRewardIndex = 0;
    platform::Coroutine RewardImageCoroutine;
    platform::Ref<platform::GameObject> LevelFailPanal, skipLevel, retryLevel;
    bool rateUsOnSpecialReward = false;
    int cameraindex = -1;
    platform::Ref<StepByStepProgress> stepByStepProgress;
    platform::Ref<platform::GameObject> oldPlayer;
    bool IPlayedStory = false;
    int testLevel = -1;
    // Open-world offer rule, as the ads facade's remote value; 3 (never) until one is read.
    int MetaAfterLevel = 3;
    static inline platform::RunLocal<platform::Event<>> OnGameStart;

    // Thin views of the progress store.
    static int speicalLevelIndex();
    static void SetSpeicalLevelIndex(int value);
    static int SendMeToWorld();
    static void SetSendMeToWorld(int value);

    // ---- loading (IKControll.cpp) ----
    void Awake() override;
    // The rate-us panel hands back the reward-character offer it held (IKControllRewards.cpp).
    void OnEnable() override;
    void OnDisable() override;
    void LoadLevel();
    // Always after LoadLevel: it reads the level's LevelManager.
    void LoadPlayer();
    void ChangeAmbiance(const Levels& record);

    // ---- level flow (IKControllFlow.cpp) ----
    void StartGame();
    void StartFight();
    void StartGameRegularly();
    void LevelComplete() override;
    void LevelFail(std::string failReason);
    // Reloads the level and pays its reward (the fail panel's retry and the skip).
    void Restart();
    // The pause panel's restart: reloads the level and pays nothing.
    void PauseRestart();
    void SwitchCharacterAndRestart();
    void SwitchLevel();
    void SwitchPlayer();
    void WatchVideoSkipLevel();
    void SkipLevel();
    void Pause();
    void Resume();
    void SetTimeScale(int value);
    void SetGameTime(int value);
    void OnPressingBackButton();
    void SpecialLevelAd();
    void PlaySpecialLevel();
    void PlaySpecialLevelNow();
    void BonusLevelAd();
    void PlayBonusLevel();
    void HideSpecialLevelPanel();
    void OnPressingStepByStepProgressButton();
    void ShowCollapsibleBanner();
    void HideCollapsibleBanner();

    // ---- powers (IKControllPowers.cpp) ----
    static constexpr float kRingFightOfferDelay = 1.0f;
    // The try-power button (bound as "TryPower"; the button object itself is `TryPower`):
    // the countdown panel, which asks for the gloves' video by itself.
    void OfferTryPower();
    void WatchVideoTryPower(int adNum);
    void GivePower();
    void ShowTryPowerRingFight();
    void WatchVideoTryPowerRingFight();
    void GivePowerRingFight();
    platform::Sequence HoldFightBehindVideo();
    // Until a full-screen video asked for just now is over (real seconds; none coming: at once).
    static constexpr float kVideoArrival = 1.0f, kVideoPoll = 0.05f;
    static platform::Sequence WaitOutVideo();

    // ---- level-end rewards (IKControllRewards.cpp) ----
    platform::Sequence StartLevelRewardImageFill(float target, int unlockIndex);
    void VideoSpecialReward();
    void GetSpecialReward();
    // Claims the coins and loads the next level (bound to the end of the coin animation).
    void GiveReward();
    void ShouldShowMetaWorldAfterLevel();
    void SetRewardButtonsInteractable(bool on);

    // ---- the open world (IKControllWorld.cpp) ----
    void ShowWorld();
    void HideWorld();
    // Scheduled by name one second after the world starts; cancelled by LoadPlayer.
    void ShowWorldCloseButton();
    void PlayOpenWorldMeta();
    void UnlockWorldMeta(WorldPoint& meta);
    void WorldMetaUnlocked();
    void UnlockWorldCharacter(WorldPoint& meta);
    void WorldCharacterUnlocked();
    void WorldCharacterBought(WorldPoint& point);
    void SwitchPlayerWorldMeta();
    void GetWorldReward(WorldPoint& meta);
    void WorldRewardGrant();
    // Bound to the end of the world's coin flight (`cashAnimMeta`).
    void WorldRewardGranted();
    // The camera's view of a point being bought or opened (view 45).
    void LookAtWorld();

    // ---- coins (IKControllRewards.cpp) ----
    void AddMoney();
    void AddMoney(int amount);
    void WatchVideoParachute();
    void GiveMoneyParachute();

    // ---- what character control asks of the level flow (LimbControl) ----
    LevelStage* Stage() const override;
    void ShowTaskTutorial(int index) override;
    void HideTaskTutorials() override;
    void EnableMainMenuButton(bool on) override;

    // ---- play modes (PlayModes): what differs by mode is the handlers' ----
    // What decides the mode now, from the controller and the store.
    LevelChoice Choice() const;
    // The mode in force (decided afresh at each step, as the store may have changed).
    const PlayModeHandler& Mode() const;
    // The built-in player's name for the level in play ("normal", "bonus", "fight", ...).
    std::string PlayKind() const;
    // The steps the handlers take.
    static const Levels* Entry(const std::vector<Levels>& list, int index, const char* listName);
    bool PrepareMenuLoad();
    void SettleBonusPanel();
    void AdvanceSpecialMission();
    void ShowLevelNumber(int n);
    void ShowLevelTitle(const Levels* record);
    void HideLevelLabel();
    void TriggerPlayer(const char* trigger);
    void ShowMiniGameProp();

private:
    platform::EventToken rateUsClosed_;
    // Loading steps.
    void ResetForLoad();
    bool ChooseNormalLevel();
    void PlaceStartCamera();
    int StoredCharacter();
    // The reward-character counter this win reached, written by the claim.
    std::optional<int> pendingUnlockCount;
    void WirePlayer();
    void WireLevelBar();
    // Reloads level and character in place.
    void ReloadInPlace();
    void RestartLevel(bool payReward);
    void HideEndPanels();
    // Level-end steps.
    int RewardCharacterStep();
    void AdvanceGiftBar();
    void ShowRewardCover(float hidden);
    void ShowFailButtons();
    int ClaimAndChooseNext();
    bool LoadsAnotherScene(int nextNormalLevel);
};

}  // namespace game
