/*
 * Offers the character choice while nothing is stored in `keys::Player`, then stores the unlocks
 * and the choice and has the MenuHost rebuild the level if the character changed. The other
 * handlers give click feedback through sound and vibration, or pass a button press straight to an
 * ad adapter, skipping that call when the adapter is absent.
 */
#include "economy/MainMenuManager.h"

#include "economy/MenuCalls.h"
#include "economy/MenuHost.h"
#include "services/AdmobManager.h"
#include "services/Data_Corvane.h"
#include "services/MaxManager.h"
#include "shell/Shown.h"
#include "shell/StoreKeys.h"

namespace game {

void MainMenuManager::Awake() { instance = this; }

void MainMenuManager::Start() {
    if (keys::Player.IsSet()) return;
    Show(character, false);
    Show(newCharacter, true);
    Show(FirstCharaterSelectionPanal, true);
}

void MainMenuManager::SelectCharacter(int index) {
    ButtonClickSound();
    keys::PlayerUnlock(1).Set(1);
    keys::PlayerUnlock(0).Set(1);
    // The chosen character is the player's own, so the selection screen never sells it again.
    keys::PlayerUnlock(index).Set(1);
    // The level was loaded with the stored (or default) character: the same choice needs no reload.
    const bool reload = keys::Player.Get() != index;
    // Must come after `reload` is worked out: once this is written, Get() would return `index` and
    // the level would never reload.
    keys::Player.Set(index);
    Show(FirstCharaterSelectionPanal, false);
    // Without a host the choice is still stored; only the camera turn and the reload are skipped.
    if (MenuHost* host = MenuHost::Get(); host && reload) {
        host->LookAtCharacter();
        host->SwitchCharacterAndRestart(false);
    }
}

void MainMenuManager::ButtonClickSound() {
    MenuVibrate(MenuHaptic::Vibrate);
    PlayMenuClip(&SoundManager::buttonClickClip);
}

void MainMenuManager::ButtonClickCustomSound(std::shared_ptr<platform::AudioClip> clip) {
    MenuVibrate(MenuHaptic::Vibrate);
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayOneShotClip(std::move(clip));
}

void MainMenuManager::ShowInter() {
    if (AdmobManager* admob = AdmobManager::instance.get()) admob->ShowInterstitialAdmob("");
}

void MainMenuManager::ShowRewarded() {
    // Set before the request, so the code is in place by the time a reward can arrive.
    Data_Corvane::WatchVideoIndex = int(RewardCode::PlayStory);
    if (AdmobManager* admob = AdmobManager::instance.get()) admob->ShowRewardedAdmob("");
}

void MainMenuManager::RequestBanner() {
    if (MaxManager* max = MaxManager::instance.get()) max->InitializeBannerAds();
}

void MainMenuManager::ShowBannerAdmob() {
    if (AdmobManager* admob = AdmobManager::instance.get()) admob->ShowBannerAdmob();
}

void MainMenuManager::HideBannerAdmob() {
    if (AdmobManager* admob = AdmobManager::instance.get()) admob->HideBannerAdmob();
}

}  // namespace game
