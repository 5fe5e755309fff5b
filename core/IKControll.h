#pragma once
// The level controller of the main scene. It loads the level and the character of
// the current play mode (normal level, meta level, special mission, open world,
// bonus level), runs the start, win, fail, restart, skip and switch paths, pays the
// level-end rewards, and reports each level to the analytics services. It owns the
// level object and the character object it created: every reload destroys both and
// creates them again in place.
#include "character/IKType.h"
#include "core/Levels.h"
#include "platform/animation/Animator.h"
#include "platform/core/RunLocal.h"
#include "platform/ik/FullBodyBipedIK.h"
#include "platform/render/Material.h"
#include "platform/scene/Event.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class Cameralook;
class CharacterAnimationTrigger;
class IkTargetMove;
class LevelBar;
class LevelManager;
class PlayerCamera;
class PlayerIKSetup;
class RewardBar;
class RewardSpeedoMeter;
class StepByStepProgress;
class TutorialManager;

enum class PlayMode;

class IKControll : public platform::MonoBehaviour {
public:
    static constexpr int kSpecialEventLevel = 14;  // the special-event / first bonus meta level
    static constexpr float kSceneReloadDelay = 0.05f;
    static constexpr int kMissionSetBonus = 2000;
    static constexpr int kAddMoneyButton = 500;
    static constexpr int kSkipLevelCode = 12;
    static constexpr int kSpecialRewardCode = 6;
    static constexpr int kSpecialLevelCode = 15;
    static constexpr int kParachuteCode = 16;
    static constexpr int kBonusLevelCode = 18;

    bool testing = false;
    static inline platform::RunLocal<platform::Ref<IKControll>> instance;
    platform::Ref<PlayerCamera> playerCamera;
    platform::Ref<Cameralook> cameraLook;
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
    platform::Ref<platform::GameObject> playerJoystick;
    std::vector<int> worldLevelLoadRequest;
    platform::Ref<platform::GameObject> player;
    std::vector<platform::Ref<platform::GameObject>> playersNew, playersWorldMetaNew;
    platform::Ref<platform::Transform> playerTransform;
    platform::Ref<PlayerIKSetup> playerIKSetup;
    platform::Ref<platform::FullBodyBipedIK> playerIK;
    platform::Ref<platform::Animator> playerAnimator;
    platform::Ref<CharacterAnimationTrigger> playerAnimController;
    platform::Ref<platform::Transform> rootbonepos;
    std::vector<platform::Ref<IkTargetMove>> bonesIks;
    platform::Ref<platform::GameObject> fightParticles;
    platform::Ref<platform::GameObject> StartGamePanal, MainMenuButtons, VSScreenPanal, GameplayCanvas;
    platform::Ref<platform::GameObject> WorldMetaPanal, WorldMetaTutorial, PlayButtonWorldMeta, WorldOpenButton,
        WorldCloseButton;
    platform::Ref<platform::GameObject> MissionPrompt, SpecialMissionButton, SpecialLevelPanel, SpecialLevelGift,
        RateUsPanel;
    platform::Ref<platform::Text> levelNoTxt, currentLevetText, nextLevelText, worldNameText, MissionPromptText;
    platform::Ref<LevelBar> levelBar;
    // Limb handles and goal markers, indexed by IKType.
    std::vector<platform::Ref<platform::RectTransform>> targetsStart, targetsEnd;
    platform::Ref<platform::GameObject> TryPower, TryPowerPanel, TryPowerTimer, TryPowerPanelRingFight;
    platform::Ref<platform::GameObject> BonusLevelPanel;
    platform::Ref<platform::GameObject> cashAnimMeta, CongratsText;
    platform::Ref<platform::GameObject> backButton, PauseButton, PausePanel;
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
    bool GameEnd = false;
    bool rateUsOnSpecialReward = false;
    int cameraindex = -1;
    platform::Ref<platform::RectTransform> Dummy;
    std::shared_ptr<platform::Material> water;
    platform::Ref<StepByStepProgress> stepByStepProgress;
    platform::Ref<platform::GameObject> oldPlayer;
    bool IPlayedStory = false;
    int testLevel = -1;
    // Open-world offer rule, as the ads facade's remote value; 3 (never) until one is read.
    int MetaAfterLevel = 3;
    static inline platform::RunLocal<platform::Event<int>> ChangePropsOnCharcter;
    static inline platform::RunLocal<platform::Event<>> OnGameStart;

    // Thin views of the progress store.
    static int speicalLevelIndex();
    static void SetSpeicalLevelIndex(int value);
    static int SendMeToWorld();
    static void SetSendMeToWorld(int value);

    // ---- loading (IKControll.cpp) ----
    void Awake() override;
    void LoadLevel();
    // Always after LoadLevel: it reads the level's LevelManager.
    void LoadPlayer();
    void ChangeAmbiance(const Levels& record);

    // ---- level flow (IKControllFlow.cpp) ----
    void StartGame();
    void StartFight();
    void StartGameRegularly();
    void LevelComplete();
    void LevelFail(std::string failReason);
    void Restart();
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

    // ---- level-end rewards (IKControllRewards.cpp) ----
    platform::Sequence StartLevelRewardImageFill(float target, int unlockIndex);
    void VideoSpecialReward();
    void GetSpecialReward();
    // Claims the coins and loads the next level (bound to the end of the coin animation).
    void GiveReward();
    void ShouldShowMetaWorldAfterLevel();
    void SetRewardButtonsInteractable(bool on);

    // ---- coins (IKControllRewards.cpp) ----
    void AddMoney();
    void AddMoney(int amount);
    void WatchVideoParachute();
    void GiveMoneyParachute();

    // The limb-control block below belongs to character control: the limb operations,
    // their own fields and RegisterLimbMembers, which RegisterLevelPlayTypes calls. The
    // limb fields the loader wires (bonesIks, targetsStart, targetsEnd, Dummy, playerIK,
    // rootbonepos, water) are the level controller's own, above.
    // ---- limb control: defined in core/IKControllLimbs.cpp (character control) ----
    // The limb switches: 0 to 4 say which limbs are with the player (index = IKType);
    // 5 is the animated switch (off = ragdoll).
    std::vector<platform::Ref<platform::Toggle>> toggles;

    static void RegisterLimbMembers(platform::TypeBuilder<IKControll>& type);

    // A limb's effector position weight (body, hands, feet); other values do nothing.
    void SetIKWeight(IKType iKType, float weight);
    // True when the limb's weight is exactly 0: the limb is not with the player.
    bool GetIKWeight(IKType iKType) const;
    // True when all five weights are exactly 1.
    bool CheckIKWeightActive() const;
    // Weight 0; the limb target shown as its toggle says; back on its animated point.
    void SetIKToggles(IKType iKType);
    // Bound to the toggles' value-changed callbacks.
    void GetToggleInput(int iKType);
    // Hands a limb to the player (status true) or takes it back; every call drops all
    // five weights to 0 until the player drags a limb again.
    void DoAction(IKType iKType, bool status, platform::Ref<platform::Transform> endTarget, float weight,
                  bool invertAxis);
    // Keeps the pelvis follower on the solver's pelvis bone.
    void EndAction();
    // Applies the animated switch (toggle 5) to the character: off = ragdoll.
    void RagdollToggle(bool shouldCamerShake);
    // After all frame updates and the IK solve: the water scrolls, the pelvis follower follows.
    void LateUpdate() override;
    // ---- end of limb control ----

private:
    // Loading steps.
    void ResetForLoad();
    const Levels* ChoosePlayMode();
    bool ChooseNormalLevel();
    void SettleBonusPanel();
    void ShowLevelLabel(const Levels* record);
    void PlaceStartCamera();
    void WirePlayer();
    void WireLevelBar();
    // The mode the current load plays and its report number.
    PlayMode CurrentMode() const;
    int ReportNumber(PlayMode mode) const;
    // Reloads level and character in place.
    void ReloadInPlace();
    void HideEndPanels();
    void ShowMiniGameProp();
    // Level-end steps.
    void AdvanceSpecialMission();
    int RewardCharacterStep();
    void AdvanceGiftBar();
    void ShowRewardCover(float hidden);
    void ShowFailButtons();
    int ClaimAndChooseNext();
    bool LoadsAnotherScene(int nextNormalLevel);
    void TriggerPlayer(const char* trigger);
};

}  // namespace game
