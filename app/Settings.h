#pragma once
// The player's settings panel, which is also a level's pause panel: the vibration,
// sound and music switches (kept in the progress store, applied to the vibration
// service, the listener volume and the music source), pause / resume / restart /
// back to the main menu, the privacy policy and the store page.
#include "shell/ComponentSingleton.h"
#include "shell/StoreKey.h"
#include "platform/ui/Toggle.h"

#include <string_view>

namespace game {

class Settings : public ComponentSingleton<Settings> {
public:
    // Each member's name is its progress-store key; 1 = on (the default), 0 = off.
    enum class SettingPlayerPrefKeys { VibrationState = 0, SoundState = 1, MusicState = 2 };

    bool m_isVibrationOn = true;
    bool m_isSoundOn = true;
    bool m_isMusicOn = true;
    platform::Ref<platform::Toggle> m_vibrationToggle;
    platform::Ref<platform::Toggle> m_soundToggle;
    platform::Ref<platform::Toggle> m_MusicToggle;

    bool IsVibrationOn() const { return m_isVibrationOn; }
    bool IsSoundOn() const { return m_isSoundOn; }
    bool IsMusicOn() const { return m_isMusicOn; }

    void Start() override;

    void PrivacyPolicy();
    void RateUs();
    void OnPressingPauseButton();
    void OnPressingResumeButton();
    void OnPressingRestartButton();
    void OnPressingBackButton();
    void ButtonClick();

    static const StoreKey<int>& KeyOf(SettingPlayerPrefKeys key);

private:
    void SetUiState();
    void AddListenersToUI();
    void OnVibrationChanged(bool on);
    void OnSoundChanged(bool on);
    void OnMusicChanged(bool on);
};

}  // namespace game
