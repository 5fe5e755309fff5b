/*
 * Enters the shell's components and enums in the type registry, pairing each registered member
 * with a string name. RegisterShellTypes is the entry point; it passes the same registry to the
 * sound group, the scene-loading group and the UI tween group, whose function comes from another
 * header. Each name is a literal written beside its member pointer, so renaming a C++ member
 * leaves the registered name as it was, and a new member is not entered until a line is added for
 * it.
 */
#include "shell/ShellTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "shell/AsyncLoading.h"
#include "shell/BgMusic.h"
#include "shell/ChangeBGMusic.h"
#include "shell/CharacterGenderType.h"
#include "shell/SoundManager.h"
#include "shell/SwitchScene.h"
#include "shell/UiTweenTypes.h"
#include "shell/VibrationsManager.h"

namespace game {
namespace {

using platform::TypeRegistry;

void RegisterSound(TypeRegistry& r) {
    // Only methods are entered for this type, no fields.
    r.Type<VibrationsManager>("VibrationsManager")
        .Method("TriggerDefault", &VibrationsManager::TriggerDefault)
        .Method("TriggerVibrate", &VibrationsManager::TriggerVibrate)
        .Method("TriggerSelection", &VibrationsManager::TriggerSelection)
        .Method("TriggerSuccess", &VibrationsManager::TriggerSuccess)
        .Method("TriggerWarning", &VibrationsManager::TriggerWarning)
        .Method("TriggerFailure", &VibrationsManager::TriggerFailure)
        .Method("TriggerLightImpact", &VibrationsManager::TriggerLightImpact)
        .Method("TriggerMediumImpact", &VibrationsManager::TriggerMediumImpact)
        .Method("TriggerHeavyImpact", &VibrationsManager::TriggerHeavyImpact);
    // The strings repeat the member spellings letter for letter, FrypanImapct included. The static
    // instance and the two clip pickers, GetActionAudioClip and GetRandomJumpClip, are not
    // entered.
    r.Type<SoundManager>("SoundManager")
        .Field("bgAudioSource", &SoundManager::bgAudioSource)
        .Field("soundsAudioSource", &SoundManager::soundsAudioSource)
        .Field("crashAudioSource", &SoundManager::crashAudioSource)
        .Field("buttonClickClip", &SoundManager::buttonClickClip)
        .Field("coinPopClip", &SoundManager::coinPopClip)
        .Field("coinPickClip", &SoundManager::coinPickClip)
        .Field("startPopClip", &SoundManager::startPopClip)
        .Field("Checkpoint", &SoundManager::Checkpoint)
        .Field("explosionClip", &SoundManager::explosionClip)
        .Field("purchaseClip", &SoundManager::purchaseClip)
        .Field("levelCompleteClip", &SoundManager::levelCompleteClip)
        .Field("levelFailClip", &SoundManager::levelFailClip)
        .Field("coinsCounting", &SoundManager::coinsCounting)
        .Field("crowdWinSound", &SoundManager::crowdWinSound)
        .Field("crowdLossSound", &SoundManager::crowdLossSound)
        .Field("AchievementClaim", &SoundManager::AchievementClaim)
        .Field("FlyModeOn", &SoundManager::FlyModeOn)
        .Field("Duck", &SoundManager::Duck)
        .Field("Spin", &SoundManager::Spin)
        .Field("Jackpot", &SoundManager::Jackpot)
        .Field("FrypanImapct", &SoundManager::FrypanImapct)
        .Field("giftBoxIsComing", &SoundManager::giftBoxIsComing)
        .Field("GearChange", &SoundManager::GearChange)
        .Field("bonusSound", &SoundManager::bonusSound)
        .Field("LevelWinSound", &SoundManager::LevelWinSound)
        .Field("clapSound", &SoundManager::clapSound)
        .Field("glassBreakSound", &SoundManager::glassBreakSound)
        .Field("ballRoll", &SoundManager::ballRoll)
        .Field("ballStrike", &SoundManager::ballStrike)
        .Field("tapeRewind", &SoundManager::tapeRewind)
        .Field("m_ActionAudios", &SoundManager::m_ActionAudios)
        .Field("maleJumpClips", &SoundManager::maleJumpClips)
        .Field("femaleJumpClips", &SoundManager::femaleJumpClips)
        .Field("golfHit", &SoundManager::golfHit)
        .Field("fightVOSound", &SoundManager::fightVOSound)
        .Field("bgIndex", &SoundManager::bgIndex)
        .Field("mainMenuBg", &SoundManager::mainMenuBg)
        .Field("mainMenuBgVolume", &SoundManager::mainMenuBgVolume)
        .Method("PlayOneShotClip", &SoundManager::PlayOneShotClip)
        .Method("StopOneShotClip", &SoundManager::StopOneShotClip)
        .Method("PlayClip", &SoundManager::PlayClip)
        .Method("StopClip", &SoundManager::StopClip)
        .Method("SetSoundFx", &SoundManager::SetSoundFx);
    // Entered by its name alone, with no fields or methods.
    r.Type<BgMusic>("BgMusic");
    r.Type<ChangeBGMusic>("ChangeBGMusic")
        .Field("volume", &ChangeBGMusic::volume)
        .Field("bgMusic", &ChangeBGMusic::bgMusic);
}

void RegisterSceneLoading(TypeRegistry& r) {
    // Names and numbers are paired by hand, so a change to the enumerators of SceneNames has to be
    // repeated here.
    r.Enum<SceneNames>("SceneNames", {{"MainMenu", 0}, {"GamePlay", 1}, {"Splash", 2}});
    using L = AsyncLoading;
    // StartLoadingAsync is the one method here registered with an explicit template argument,
    // std::string; the other Method calls leave theirs to deduction.
    r.Type<L>("AsyncLoading")
        .Field("progressImage", &L::progressImage)
        .Field("sceneToLoad", &L::sceneToLoad)
        .Field("loadScene", &L::loadScene)
        .Field("loadingPanel", &L::loadingPanel)
        .Field("duration", &L::duration)
        .Field("easeType", &L::easeType)
        .Field("delay", &L::delay)
        .Field("endValueX", &L::endValueX)
        .Method<std::string>("StartLoadingAsync", &L::StartLoadingAsync);
    // Only the three data members are entered. The frame rate, bar time and activation threshold
    // are compile-time constants of the class, and LoadScene needs no entry to run because the
    // component's own Start launches it.
    r.Type<SwitchScene>("SwitchScene")
        .Field("sceneName", &SwitchScene::sceneName)
        .Field("loadingFill", &SwitchScene::loadingFill)
        .Field("loadingText", &SwitchScene::loadingText);
}

}  // namespace

void RegisterShellTypes(TypeRegistry& registry) {
    // GetRandomJumpClip compares with Male and uses the female list for anything else, so these
    // pairs must agree with the enum's own values for a gender given by name to reach the right
    // list.
    registry.Enum<CharacterGenderType>("CharacterGenderType", {{"Male", 0}, {"Female", 1}});
    RegisterSound(registry);
    RegisterSceneLoading(registry);
    RegisterUiTweenTypes(registry);
}

}  // namespace game
