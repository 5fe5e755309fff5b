/*
 * Keeps three on/off switches in step between the progress store, the panel's toggles and the
 * outputs they control, and handles the pause menu's buttons. Start reads the store into the
 * fields and the toggles; from then on a toggle change runs a handler that updates the field, the
 * output and the store. The pause buttons act through the global time scale and the panel's own
 * active state.
 */
#include "app/Settings.h"

#include "shell/SoundManager.h"
#include "shell/VibrationsManager.h"
#include "shell/StoreKeys.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/ProgressStore.h"
#include "platform/scene/SceneManager.h"
#include "services/AdsManager.h"
#include "services/WebAddresses.h"

namespace game {
namespace {

using Key = Settings::SettingPlayerPrefKeys;

// Every switch is on until the player turns it off.
bool IsOn(Key key) { return Settings::KeyOf(key).Get() == 1; }
// Writes 1 or 0; since IsOn accepts only 1, any other stored number reads as off.
void Store(Key key, bool on) { Settings::KeyOf(key).Set(on ? 1 : 0); }

// Calls the handler with the toggle's new value while the settings panel lives.
void Listen(platform::Toggle& toggle, Settings& owner, void (Settings::*handler)(bool)) {
    // The listener belongs to the toggle, so it holds a Ref it can test rather than a bare pointer
    // to the panel.
    platform::Ref<Settings> self = &owner;
    toggle.onValueChanged.AddListener([self, handler](const platform::MethodArg& value) {
        // The event carries a variant; get_if yields null when it holds something other than a
        // bool, and the call is then ignored.
        const bool* on = std::get_if<bool>(&value);
        if (self && on) (self.get()->*handler)(*on);
    });
}

}  // namespace

const StoreKey<int>& Settings::KeyOf(SettingPlayerPrefKeys key) {
    switch (key) {
        case Key::VibrationState: return keys::VibrationState;
        case Key::SoundState: return keys::SoundState;
        case Key::MusicState: break;
    }
    // Music is handled after the switch, so the function returns a valid reference for whatever
    // value it is given.
    return keys::MusicState;
}

void Settings::Start() {
    m_isVibrationOn = IsOn(Key::VibrationState);
    m_isSoundOn = IsOn(Key::SoundState);
    m_isMusicOn = IsOn(Key::MusicState);
    SetUiState();
    // Subscribed after the toggles are set, so opening the panel writes nothing.
    AddListenersToUI();
}

void Settings::SetUiState() {
    if (m_vibrationToggle) m_vibrationToggle->SetIsOn(m_isVibrationOn);
    if (m_soundToggle) m_soundToggle->SetIsOn(m_isSoundOn);
    if (m_MusicToggle) m_MusicToggle->SetIsOn(m_isMusicOn);
}

// Each call adds further listeners, so it has to run just once per panel, or one toggle change
// would run its handler repeatedly.
void Settings::AddListenersToUI() {
    if (m_vibrationToggle) Listen(*m_vibrationToggle, *this, &Settings::OnVibrationChanged);
    if (m_soundToggle) Listen(*m_soundToggle, *this, &Settings::OnSoundChanged);
    if (m_MusicToggle) Listen(*m_MusicToggle, *this, &Settings::OnMusicChanged);
}

void Settings::OnVibrationChanged(bool on) {
    m_isVibrationOn = on;
    VibrationsManager::useVibrations = on;
    Store(Key::VibrationState, on);
}

void Settings::OnSoundChanged(bool on) {
    m_isSoundOn = on;
    platform::AudioListener::volume = on ? 1.0f : 0.0f;
    Store(Key::SoundState, on);
}

void Settings::OnMusicChanged(bool on) {
    m_isMusicOn = on;
    // The music source may be absent; the choice is still stored below.
    if (SoundManager::instance && SoundManager::instance->bgAudioSource)
        SoundManager::instance->bgAudioSource->volume = on ? 1.0f : 0.0f;
    Store(Key::MusicState, on);
}

void Settings::PrivacyPolicy() { platform::Device::urls().Open(PrivacyPolicyUrl()); }

void Settings::RateUs() { platform::Device::urls().Open(StorePageUrl()); }

// Pausing sets the time scale to 0 and shows the panel; OnPressingResumeButton undoes both.
void Settings::OnPressingPauseButton() {
    platform::Time::timeScale = 0.0f;
    ButtonClick();
    gameObject().SetActive(true);
}

void Settings::OnPressingResumeButton() {
    platform::Time::timeScale = 1.0f;
    ButtonClick();
    gameObject().SetActive(false);
}

void Settings::OnPressingRestartButton() {
    // The time scale is global, not part of the scene, so a 0 left from the pause would carry over
    // into the reloaded level.
    platform::Time::timeScale = 1.0f;
    ButtonClick();
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().buildIndex());
}

void Settings::OnPressingBackButton() {
    // Both keys are written before the load is requested, so code in the main menu finds them
    // already set.
    keys::MetaLevel.Set(keys::MetaLevelNone);
    if (AdsManager::Instance) AdsManager::Instance->DestroyCollapsibleBanner();
    keys::SendMeToWorld.Set(1);
    platform::SceneManager::LoadScene("MainMenu");
}

void Settings::ButtonClick() {
    if (SoundManager::instance) SoundManager::instance->PlayOneShotClip(SoundManager::instance->buttonClickClip);
}

}  // namespace game
