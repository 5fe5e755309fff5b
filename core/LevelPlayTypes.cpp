/*
 * Binds the members of level play's records and components to the text names that scene data and
 * calls by name use, and hands its play modes to PlayModes. RegisterLevelPlayTypes is the way in:
 * it adds the modes first, then passes one registry through a helper for each group of types.
 * Inside a helper, Struct, Type or Enum opens an entry, and the chained Field and Method calls
 * pair a string with a member pointer. The strings follow the C++ spelling letter for letter, with
 * one exception among the controller's methods, so renaming a member must not silently rename its
 * string.
 */
#include "core/LevelPlayTypes.h"

#include "character/Cameralook.h"
#include "character/PlayerCamera.h"
#include "core/BonusLevelMode.h"
#include "core/BonusPanelScript.h"
#include "core/CashAnim.h"
#include "core/IKControll.h"
#include "core/LevelBar.h"
#include "core/LevelManager.h"
#include "core/LookAtCamera.h"
#include "core/MetaLevelMode.h"
#include "core/NormalLevelMode.h"
#include "core/OpenWorldMode.h"
#include "core/PlayModes.h"
#include "core/PowerUpAnimation.h"
#include "core/RegularRunKind.h"
#include "core/RewardBar.h"
#include "core/RewardSpeedoMeter.h"
#include "core/ScaleDownAnim.h"
#include "core/ShouldBeEnabled.h"
#include "core/MissionMode.h"
#include "core/StepByStepProgress.h"
#include "core/TutorialManager.h"
#include "core/UIObjectContainer.h"
#include "core/VSScreen.h"
#include "core/VideoCP.h"
#include "core/WorldToUI.h"
#include "core/WorldWalkKind.h"
#include "economy/CoinGain.h"
#include "economy/CoinsTween.h"
#include "economy/Money.h"
#include "economy/PlayerMoneyHandler.h"
#include "platform/scene/TypeRegistry.h"

namespace game {
namespace {

using platform::TypeRegistry;

// These are plain value records, opened with Struct, while the components further down are opened
// with Type. Levels and LevelTasks are bound in full, so a field added to either struct needs its
// own line here before scene data can name it.
void RegisterRecords(TypeRegistry& r) {
    // MetaLevelMode::Load returns one of these records, taken from the controller's metaLevels
    // catalogue. A newly made record has volume 1.0f and everything else empty, so those are the
    // values of a field that nothing sets.
    r.Struct<Levels>("Levels")
        .Field("LevelName", &Levels::LevelName)
        .Field("Prefeb", &Levels::Prefeb)
        .Field("SceneName", &Levels::SceneName)
        .Field("volume", &Levels::volume)
        .Field("bgMusic", &Levels::bgMusic)
        .Field("sky", &Levels::sky);
    // tutorialIndex carries part of its meaning in its sign, so it has to stay a signed number: 2
    // and -2 both name tutorial 2, the first once per task and level, the second every time.
    r.Struct<LevelTasks>("LevelTasks")
        .Field("taskName", &LevelTasks::taskName)
        .Field("tutorialIndex", &LevelTasks::tutorialIndex)
        .Field("missionPrompt", &LevelTasks::missionPrompt)
        .Field("taskObject", &LevelTasks::taskObject)
        .Field("actionEnterTriggers", &LevelTasks::actionEnterTriggers)
        .Field("actionEndTriggers", &LevelTasks::actionEndTriggers);
    r.Struct<LevelDateForRender>("LevelDateForRender")
        .Field("levelSprite", &LevelDateForRender::levelSprite)
        .Field("levelHeading", &LevelDateForRender::levelHeading);
}

// The methods here are bound without an argument type, so a caller by name cannot say, for
// example, which task SetTask should use; that has to come from the object's own state.
void RegisterLevelManager(TypeRegistry& r) {
    using T = LevelManager;
    // levelBar is bound on the controller as well. Each line points at the member of its own
    // class, so the equal strings stand for two separate fields and setting one does not set the
    // other.
    r.Type<T>("LevelManager")
        .Field("newCamera", &T::newCamera)
        .Field("playerPosition", &T::playerPosition)
        .Field("vsLevel", &T::vsLevel)
        .Field("MiniGameProp", &T::MiniGameProp)
        .Field("levelReward", &T::levelReward)
        .Field("cameraPos", &T::cameraPos)
        .Field("FinishLine", &T::FinishLine)
        .Field("levelTasks", &T::levelTasks)
        .Field("extraTask", &T::extraTask)
        .Field("showAmbiance", &T::showAmbiance)
        .Field("isMetaGame", &T::isMetaGame)
        .Field("MetaAnimIndex", &T::MetaAnimIndex)
        .Field("slowMove", &T::slowMove)
        .Field("levelBar", &T::levelBar)
        .Field("isWorldMode", &T::isWorldMode)
        .Method("SetTask", &T::SetTask)
        .Method("ReplaceTask", &T::ReplaceTask)
        .Method("SetActionAndEnterTriggers", &T::SetActionAndEnterTriggers)
        .Method("ChangeStateOfActionEnterTriggers", &T::ChangeStateOfActionEnterTriggers)
        .Method("SetCamera", &T::SetCamera)
        .Method("BackToResetCamera", &T::BackToResetCamera)
        .Method("ResetLook", &T::ResetLook)
        .Method("SetTutorialsToEnd", &T::SetTutorialsToEnd);
}

// Adds to the entry that RegisterController has opened, so it takes the builder by reference and
// must not open a second one. State that changes during play, such as showWorld, metaIndex and
// IPlayedStory, which MetaLevelMode uses, is not in this list.
void RegisterControllerFields(platform::TypeBuilder<IKControll>& t) {
    using T = IKControll;
    // Some names differ only in their ending, such as levels, levels1 and levels2, or
    // rewardSpritesHalfBody and rewardSpritesHalfBodyNew. A string paired with the wrong sibling
    // can still compile, and the data would then land in the other member, so check both halves of
    // a line after copying it.
    t.Field("testing", &T::testing)
        .Field("playerCamera", &T::playerCamera)
        .Field("cameraLook", &T::cameraLook)
        .Field("levels", &T::levels)
        .Field("levels1", &T::levels1)
        .Field("levels2", &T::levels2)
        .Field("metaLevels", &T::metaLevels)
        .Field("specialLevels", &T::specialLevels)
        .Field("metaLevelsLoadRequest", &T::metaLevelsLoadRequest)
        .Field("metaLevelsLoadIndex", &T::metaLevelsLoadIndex)
        .Field("tutorialManager", &T::tutorialManager)
        .Field("WorldLevel", &T::WorldLevel)
        .Field("playerJoystick", &T::playerJoystick)
        .Field("worldLevelLoadRequest", &T::worldLevelLoadRequest)
        .Field("playersNew", &T::playersNew)
        .Field("playersWorldMetaNew", &T::playersWorldMetaNew)
        .Field("fightParticles", &T::fightParticles)
        .Field("StartGamePanal", &T::StartGamePanal)
        .Field("MainMenuButtons", &T::MainMenuButtons)
        .Field("VSScreenPanal", &T::VSScreenPanal)
        .Field("GameplayCanvas", &T::GameplayCanvas)
        .Field("WorldMetaPanal", &T::WorldMetaPanal)
        .Field("WorldMetaTutorial", &T::WorldMetaTutorial)
        .Field("PlayButtonWorldMeta", &T::PlayButtonWorldMeta)
        .Field("WorldOpenButton", &T::WorldOpenButton)
        .Field("WorldCloseButton", &T::WorldCloseButton)
        .Field("MissionPrompt", &T::MissionPrompt)
        .Field("SpecialMissionButton", &T::SpecialMissionButton)
        .Field("SpecialLevelPanel", &T::SpecialLevelPanel)
        .Field("SpecialLevelGift", &T::SpecialLevelGift)
        .Field("RateUsPanel", &T::RateUsPanel)
        .Field("levelNoTxt", &T::levelNoTxt)
        .Field("currentLevetText", &T::currentLevetText)
        .Field("nextLevelText", &T::nextLevelText)
        .Field("worldNameText", &T::worldNameText)
        .Field("MissionPromptText", &T::MissionPromptText)
        .Field("levelBar", &T::levelBar)
        .Field("targetsStart", &T::targetsStart)
        .Field("targetsEnd", &T::targetsEnd)
        .Field("TryPower", &T::TryPower)
        .Field("TryPowerPanel", &T::TryPowerPanel)
        .Field("TryPowerTimer", &T::TryPowerTimer)
        .Field("TryPowerPanelRingFight", &T::TryPowerPanelRingFight)
        .Field("playerPowers", &T::playerPowers)
        .Field("BonusLevelPanel", &T::BonusLevelPanel)
        .Field("cashAnimMeta", &T::cashAnimMeta)
        .Field("CongratsText", &T::CongratsText)
        .Field("backButton", &T::backButton)
        .Field("PauseButton", &T::PauseButton)
        .Field("PausePanel", &T::PausePanel)
        .Field("LevelCompletePanal", &T::LevelCompletePanal)
        .Field("levelCompleteAnimator", &T::levelCompleteAnimator)
        .Field("rewardSpeedoMeter", &T::rewardSpeedoMeter)
        .Field("rewardBar", &T::rewardBar)
        .Field("MoneyAddAnim", &T::MoneyAddAnim)
        .Field("LevelCompleteFill", &T::LevelCompleteFill)
        .Field("LevelCompleteGiftImage", &T::LevelCompleteGiftImage)
        .Field("rewardSpritesHalfBody", &T::rewardSpritesHalfBody)
        .Field("rewardSpritesFullBody", &T::rewardSpritesFullBody)
        .Field("rewardCharacters3D", &T::rewardCharacters3D)
        .Field("rewardCharactersUnlockIndex", &T::rewardCharactersUnlockIndex)
        .Field("rewardSpritesHalfBodyNew", &T::rewardSpritesHalfBodyNew)
        .Field("rewardSpritesFullBodyNew", &T::rewardSpritesFullBodyNew)
        .Field("rewardCharacters3DNew", &T::rewardCharacters3DNew)
        .Field("rewardCharactersUnlockIndexNew", &T::rewardCharactersUnlockIndexNew)
        .Field("RewardImage", &T::RewardImage)
        .Field("RewardImageFill", &T::RewardImageFill)
        .Field("RewardPrecentageText", &T::RewardPrecentageText)
        .Field("SpecialRewardPanal", &T::SpecialRewardPanal)
        .Field("SpecialRewardImage", &T::SpecialRewardImage)
        .Field("SpecialRewardNameText", &T::SpecialRewardNameText)
        .Field("doubleRewardButton", &T::doubleRewardButton)
        .Field("singleRewardButton", &T::singleRewardButton)
        .Field("LevelFailPanal", &T::LevelFailPanal)
        .Field("skipLevel", &T::skipLevel)
        .Field("retryLevel", &T::retryLevel)
        .Field("Dummy", &T::Dummy)
        .Field("water", &T::water)
        .Field("stepByStepProgress", &T::stepByStepProgress)
        .Field("oldPlayer", &T::oldPlayer)
        .Field("testLevel", &T::testLevel);
}

// Adds the calls by name to the same entry as the fields. A method that takes an argument names
// its type in the angle brackets, as LevelFail does with std::string and SetTimeScale with int.
// That type has to agree with the C++ parameter, so a changed signature means a changed line here.
void RegisterControllerMethods(platform::TypeBuilder<IKControll>& t) {
    using T = IKControll;
    // The string TryPower leads to OfferTryPower because the class already has a data member
    // called TryPower, and C++ does not let a function share that name. Callers by name still ask
    // for TryPower. AddMoney has two overloads, so &T::AddMoney alone does not say which is meant;
    // the casts pick the one without an argument and the one taking an int. Dropping either line
    // would take that form away from callers by name.
    t.Method("LoadLevel", &T::LoadLevel)
        .Method("LoadPlayer", &T::LoadPlayer)
        .Method("StartGame", &T::StartGame)
        .Method("StartFight", &T::StartFight)
        .Method("TryPower", &T::OfferTryPower)
        .Method<int>("WatchVideoTryPower", &T::WatchVideoTryPower)
        .Method("GivePower", &T::GivePower)
        .Method("ShowTryPowerRingFight", &T::ShowTryPowerRingFight)
        .Method("WatchVideoTryPowerRingFight", &T::WatchVideoTryPowerRingFight)
        .Method("GivePowerRingFight", &T::GivePowerRingFight)
        .Method("StartGameRegularly", &T::StartGameRegularly)
        .Method("LevelComplete", &T::LevelComplete)
        .Method<std::string>("LevelFail", &T::LevelFail)
        .Method("Restart", &T::Restart)
        .Method("PauseRestart", &T::PauseRestart)
        .Method("SwitchCharacterAndRestart", &T::SwitchCharacterAndRestart)
        .Method("SwitchLevel", &T::SwitchLevel)
        .Method("SwitchPlayer", &T::SwitchPlayer)
        .Method("WatchVideoSkipLevel", &T::WatchVideoSkipLevel)
        .Method("SkipLevel", &T::SkipLevel)
        .Method("Pause", &T::Pause)
        .Method("Resume", &T::Resume)
        .Method<int>("SetTimeScale", &T::SetTimeScale)
        .Method<int>("SetGameTime", &T::SetGameTime)
        .Method("OnPressingBackButton", &T::OnPressingBackButton)
        .Method("SpecialLevelAd", &T::SpecialLevelAd)
        .Method("PlaySpecialLevel", &T::PlaySpecialLevel)
        .Method("PlaySpecialLevelNow", &T::PlaySpecialLevelNow)
        .Method("BonusLevelAd", &T::BonusLevelAd)
        .Method("PlayBonusLevel", &T::PlayBonusLevel)
        .Method("HideSpecialLevelPanel", &T::HideSpecialLevelPanel)
        .Method("OnPressingStepByStepProgressButton", &T::OnPressingStepByStepProgressButton)
        .Method("ShowCollapsibleBanner", &T::ShowCollapsibleBanner)
        .Method("HideCollapsibleBanner", &T::HideCollapsibleBanner)
        .Method("VideoSpecialReward", &T::VideoSpecialReward)
        .Method("GetSpecialReward", &T::GetSpecialReward)
        .Method("GiveReward", &T::GiveReward)
        .Method("ShouldShowMetaWorldAfterLevel", &T::ShouldShowMetaWorldAfterLevel)
        .Method("AddMoney", static_cast<void (T::*)()>(&T::AddMoney))
        .Method<int>("AddMoney", static_cast<void (T::*)(int)>(&T::AddMoney))
        .Method("WatchVideoParachute", &T::WatchVideoParachute)
        .Method("GiveMoneyParachute", &T::GiveMoneyParachute)
        .Method("ShowWorld", &T::ShowWorld)
        .Method("HideWorld", &T::HideWorld)
        .Method("ShowWorldCloseButton", &T::ShowWorldCloseButton)
        .Method("PlayOpenWorldMeta", &T::PlayOpenWorldMeta)
        .Method("WorldMetaUnlocked", &T::WorldMetaUnlocked)
        .Method("WorldCharacterUnlocked", &T::WorldCharacterUnlocked)
        .Method("SwitchPlayerWorldMeta", &T::SwitchPlayerWorldMeta)
        .Method("WorldRewardGrant", &T::WorldRewardGrant)
        .Method("WorldRewardGranted", &T::WorldRewardGranted);
}

// Builds one entry for IKControll out of three parts: the fields, the methods and the members that
// LimbControl supplies.
void RegisterController(TypeRegistry& r) {
    // The builder is kept in a named variable because the two helpers take it by non-const
    // reference, which a temporary could not bind to.
    auto type = r.Type<IKControll>("IKControll");
    RegisterControllerFields(type);
    RegisterControllerMethods(type);
    // LimbControl's members go under the controller's own type name, so they are addressed on
    // IKControll. They share the entry with both lists above, which matters when choosing a new
    // name in any of the three.
    LimbControl::RegisterLimbMembers(type);
}

// RewardBar and RewardSpeedoMeter bind the same nine reward methods: a 1x reward, a video and a
// multiplied reward, each in a plain, a basketball and a football form. A button can therefore use
// the same method string on either widget, as long as the two lists are kept in step.
void RegisterRewardWidgets(TypeRegistry& r) {
    // The basketball strings differ in case: Get1xRewardBasketBall and GetMultipleRewardBasketBall
    // have a capital B in Ball, VideoMultipleRewardBasketball does not. They copy the C++ names,
    // so evening them out would change the name a caller has to give.
    r.Type<RewardBar>("RewardBar")
        .Field("needleAnim", &RewardBar::needleAnim)
        .Field("rewardText", &RewardBar::rewardText)
        .Field("SelectedColor", &RewardBar::SelectedColor)
        .Field("ScaleUpSize", &RewardBar::ScaleUpSize)
        .Field("multipleTexts", &RewardBar::multipleTexts)
        .Field("currentReward", &RewardBar::currentReward)
        .Field("currentMultiplier", &RewardBar::currentMultiplier)
        .Method<int>("ShowText", &RewardBar::ShowText)
        .Method<bool>("SetNeedleAnimState", &RewardBar::SetNeedleAnimState)
        .Method("Get1xReward", &RewardBar::Get1xReward)
        .Method("VideoMultipleReward", &RewardBar::VideoMultipleReward)
        .Method("GetMultipleReward", &RewardBar::GetMultipleReward)
        .Method("Get1xRewardBasketBall", &RewardBar::Get1xRewardBasketBall)
        .Method("VideoMultipleRewardBasketball", &RewardBar::VideoMultipleRewardBasketball)
        .Method("GetMultipleRewardBasketBall", &RewardBar::GetMultipleRewardBasketBall)
        .Method("Get1xRewardFootball", &RewardBar::Get1xRewardFootball)
        .Method("VideoMultipleRewardFootball", &RewardBar::VideoMultipleRewardFootball)
        .Method("GetMultipleRewardFootball", &RewardBar::GetMultipleRewardFootball);
    using S = RewardSpeedoMeter;
    // SetReward takes a float, while the one-argument methods of RewardBar take an int and a bool,
    // so those calls cannot be carried over from one widget to the other.
    r.Type<S>("RewardSpeedoMeter")
        .Field("needle", &S::needle)
        .Field("btn", &S::btn)
        .Field("needleLeftSideAngle", &S::needleLeftSideAngle)
        .Field("rewardTxt", &S::rewardTxt)
        .Field("staticRewardTxt", &S::staticRewardTxt)
        .Field("currentReward", &S::currentReward)
        .Field("currentMultiplier", &S::currentMultiplier)
        .Field("multipleTexts", &S::multipleTexts)
        .Field("onStop", &S::onStop)
        .Field("needleAnim", &S::needleAnim)
        .Method<float>("SetReward", &S::SetReward)
        .Method("Get1xReward", &S::Get1xReward)
        .Method("VideoMultipleReward", &S::VideoMultipleReward)
        .Method("GetMultipleReward", &S::GetMultipleReward)
        .Method("Get1xRewardFootball", &S::Get1xRewardFootball)
        .Method("VideoMultipleRewardFootball", &S::VideoMultipleRewardFootball)
        .Method("GetMultipleRewardFootball", &S::GetMultipleRewardFootball)
        .Method("Get1xRewardBasketBall", &S::Get1xRewardBasketBall)
        .Method("VideoMultipleRewardBasketball", &S::VideoMultipleRewardBasketball)
        .Method("GetMultipleRewardBasketBall", &S::GetMultipleRewardBasketBall);
    // Nothing is bound for calling here, only for setting up from data. The m_ prefix is part of
    // each string because it is part of the member's name.
    r.Type<ScaleDownAnim>("ScaleDownAnim")
        .Field("m_rect", &ScaleDownAnim::m_rect)
        .Field("m_scaleDown", &ScaleDownAnim::m_scaleDown)
        .Field("m_power", &ScaleDownAnim::m_power);
    // Diable is how the C++ method is spelled too; changing the string alone would cut off callers
    // that use it.
    r.Type<CashAnim>("CashAnim").Method("Diable", &CashAnim::Diable);
    r.Type<VideoCP>("VideoCP").Field("GameLink", &VideoCP::GameLink).Method("OpenCP", &VideoCP::OpenCP);
}

void RegisterHud(TypeRegistry& r) {
    using U = UIObjectContainer;
    // Spellings such as golfButtton, speicalMission and tutotialHand are those of the members, so
    // scene data has to use them as they stand. LoadingPanel is the field and ActiveLoadingPanel
    // the method that takes a bool, so here a field and a method do not share one string as
    // TryPower does on the controller.
    r.Type<U>("UIObjectContainer")
        .Field("LoadingPanel", &U::LoadingPanel)
        .Field("bonusPanelScript", &U::bonusPanelScript)
        .Field("golfButtton", &U::golfButtton)
        .Field("skinButton", &U::skinButton)
        .Field("storiesButton", &U::storiesButton)
        .Field("speicalMission", &U::speicalMission)
        .Field("freeSpinButton", &U::freeSpinButton)
        .Field("hardMission", &U::hardMission)
        .Field("worldButton", &U::worldButton)
        .Field("settingsButton", &U::settingsButton)
        .Field("dailyButton", &U::dailyButton)
        .Field("canvasStaringRing", &U::canvasStaringRing)
        .Field("coinsTween", &U::coinsTween)
        .Field("CompletionBar", &U::CompletionBar)
        .Field("fillerImgForCmptBar", &U::fillerImgForCmptBar)
        .Field("crossHair", &U::crossHair)
        .Field("genericTutorial", &U::genericTutorial)
        .Field("TutorialHandPositions", &U::TutorialHandPositions)
        .Field("tutorialText", &U::tutorialText)
        .Field("tutotialHand", &U::tutotialHand)
        .Method<bool>("ActiveLoadingPanel", &U::ActiveLoadingPanel)
        .Method<bool>("EnableMainMenuButton", &U::EnableMainMenuButton)
        .Method("PlayCoinAnimation", &U::PlayCoinAnimation)
        .Method<float>("ShowCompletionBar", &U::ShowCompletionBar);
    // ShowTutorial takes a number but HideTutorials takes none, so a call by name cannot pick a
    // single tutorial to hide.
    r.Type<TutorialManager>("TutorialManager")
        .Field("tutorials", &TutorialManager::tutorials)
        .Method("HideTutorials", &TutorialManager::HideTutorials)
        .Method<int>("ShowTutorial", &TutorialManager::ShowTutorial);
    r.Type<LevelBar>("LevelBar")
        .Field("playerTransform", &LevelBar::playerTransform)
        .Field("targetPos", &LevelBar::targetPos)
        .Field("fillBar", &LevelBar::fillBar)
        .Field("maxDist", &LevelBar::maxDist);
    r.Type<VSScreen>("VSScreen")
        .Field("characters", &VSScreen::characters)
        .Field("characterSpriteHolder", &VSScreen::characterSpriteHolder)
        .Field("opponentCharacterSpriteHolder", &VSScreen::opponentCharacterSpriteHolder)
        .Field("opponentNameTxtHolder", &VSScreen::opponentNameTxtHolder)
        .Method<bool>("SetPanelState", &VSScreen::SetPanelState);
}

void RegisterPanels(TypeRegistry& r) {
    using P = StepByStepProgress;
    // PlaySpeicalLevel is this type's string, while the controller's is PlaySpecialLevel. Copy the
    // name from the entry of the type being called, because the two are easily taken for each
    // other.
    r.Type<P>("StepByStepProgress")
        .Field("mileStone1Img", &P::mileStone1Img)
        .Field("levelRender", &P::levelRender)
        .Field("fillImage", &P::fillImage)
        .Field("headingText", &P::headingText)
        .Field("achieveSprite", &P::achieveSprite)
        .Field("notAchievedSprite", &P::notAchievedSprite)
        .Method("OnPressingPlayLevelButton", &P::OnPressingPlayLevelButton)
        .Method("PlaySpeicalLevel", &P::PlaySpeicalLevel);
    using B = BonusPanelScript;
    // PlayBonusLevel and PlaySpecialLevelNow are bound on IKControll too. Which function runs
    // depends on the component the call is addressed to, not on the string alone.
    r.Type<B>("BonusPanelScript")
        .Field("HeadingText", &B::HeadingText)
        .Field("levelImage", &B::levelImage)
        .Field("dateForLevels", &B::dateForLevels)
        .Method("WatchADToPlayBonusLevel", &B::WatchADToPlayBonusLevel)
        .Method("PlayBonusLevel", &B::PlayBonusLevel)
        .Method("PlaySpecialLevelNow", &B::PlaySpecialLevelNow);
    r.Type<ShouldBeEnabled>("ShouldBeEnabled").Field("IamSpeicalLevel", &ShouldBeEnabled::IamSpeicalLevel);
    r.Type<WorldToUI>("WorldToUI")
        .Field("worldObject", &WorldToUI::worldObject)
        .Field("mainCamera", &WorldToUI::mainCamera)
        .Field("uiElement", &WorldToUI::uiElement);
    // targetCamera may stay empty in the data, since LookAtCamera::Update then fills it with the
    // main camera.
    r.Type<LookAtCamera>("LookAtCamera").Field("targetCamera", &LookAtCamera::targetCamera);
}

void RegisterIdleAnimation(TypeRegistry& r) {
    using A = PowerUpAnimation;
    // The numbers are written out by hand and have to equal the values of the C++ enumerators. If
    // the enumerators changed places and this line did not, data that says WorldAxis, sent as 1,
    // would select the other rotation.
    r.Enum<A::RotationType>("RotationType", {{"SelfAxis", 0}, {"WorldAxis", 1}});
    // Rotation, scale, Y offset and X offset each have a switch starting with _animate beside
    // their own settings. The leading underscore belongs to the string. playUncaled is bound once
    // for the component, not once for each effect.
    r.Type<A>("PowerUpAnimation")
        .Field("_animateRotation", &A::_animateRotation)
        .Field("rotationSpeedsInDegreePerSecond", &A::rotationSpeedsInDegreePerSecond)
        .Field("rotationType", &A::rotationType)
        .Field("_animateScale", &A::_animateScale)
        .Field("playUncaled", &A::playUncaled)
        .Field("scaleMin", &A::scaleMin)
        .Field("scaleMax", &A::scaleMax)
        .Field("scaleCycleDuration", &A::scaleCycleDuration)
        .Field("_animateYOffset", &A::_animateYOffset)
        .Field("yOffsetAmplitude", &A::yOffsetAmplitude)
        .Field("yOffsetCycleDuration", &A::yOffsetCycleDuration)
        .Field("_animateXOffset", &A::_animateXOffset)
        .Field("xOffsetAmplitude", &A::xOffsetAmplitude)
        .Field("xOffsetCycleDuration", &A::xOffsetCycleDuration);
}

void RegisterCoins(TypeRegistry& r) {
    // This AddMoney belongs to Money and takes no argument; it is separate from the controller's
    // two methods of the same name.
    r.Type<Money>("Money").Field("moneyText", &Money::moneyText).Method("AddMoney", &Money::AddMoney);
    r.Type<CoinGain>("CoinGain")
        .Field("counter", &CoinGain::counter)
        .Field("label", &CoinGain::label)
        .Field("startOffset", &CoinGain::startOffset)
        .Field("flightTime", &CoinGain::flightTime);
    using C = CoinsTween;
    // The limits come in pairs, but not in one order: randomness lists its maximum first, delay
    // its minimum. Go by the string and not by the position when editing a line.
    r.Type<C>("CoinsTween")
        .Field("coinsPrefab", &C::coinsPrefab)
        .Field("coinsAmout", &C::coinsAmout)
        .Field("canvas", &C::canvas)
        .Field("spawnPos", &C::spawnPos)
        .Field("randomnessMax", &C::randomnessMax)
        .Field("randomnessMin", &C::randomnessMin)
        .Field("targetPos", &C::targetPos)
        .Field("delayMin", &C::delayMin)
        .Field("delayMax", &C::delayMax)
        .Field("startDelay", &C::startDelay)
        .Field("duration", &C::duration)
        .Field("tweenEase", &C::tweenEase)
        .Field("punchScaleFactor", &C::punchScaleFactor)
        .Field("punchEase", &C::punchEase)
        .Field("AmountToAdd", &C::AmountToAdd)
        .Field("OnComplete", &C::OnComplete);
    r.Type<PlayerMoneyHandler>("PlayerMoneyHandler").Field("moneyObejects", &PlayerMoneyHandler::moneyObejects);
}

// The play modes of level play's own, and the kinds of level it plays itself.
void RegisterPlayModes() {
    // Each mode is handed over as a unique_ptr, so PlayModes becomes its owner and nothing here
    // keeps a pointer to it.
    PlayModes::Add(std::make_unique<BonusLevelMode>());
    PlayModes::Add(std::make_unique<BonusRoundMode>());
    // MetaLevelMode::Claims itself turns down bonus rounds and the special event level, so it
    // would not take a bonus round even if it were asked before BonusRoundMode.
    PlayModes::Add(std::make_unique<MetaLevelMode>());
    PlayModes::Add(std::make_unique<OpenWorldMode>());
    PlayModes::Add(std::make_unique<MissionMode>());
    PlayModes::Add(std::make_unique<NormalLevelMode>());
    // Kinds of level go in through AddKind and are separate from the modes above; a new kind is
    // added here, a new mode with Add.
    PlayModes::AddKind(std::make_unique<RegularRunKind>());
    PlayModes::AddKind(std::make_unique<WorldWalkKind>());
}

}  // namespace

// Meant to run once: each call builds new play modes, so a second call would hand PlayModes
// another full set. The modes do not use the registry, which is why their helper takes no
// argument.
void RegisterLevelPlayTypes(TypeRegistry& registry) {
    RegisterPlayModes();
    RegisterRecords(registry);
    RegisterLevelManager(registry);
    RegisterController(registry);
    RegisterRewardWidgets(registry);
    RegisterHud(registry);
    RegisterPanels(registry);
    RegisterIdleAnimation(registry);
    RegisterCoins(registry);
}

}  // namespace game
