// The settings / pause panel: the three switches come from the store without writing
// it, persist and apply when toggled; pause, resume, restart and back; the web pages.
#include "../services/GameServicesFixture.h"

#include "app/Settings.h"
#include "shell/SoundManager.h"
#include "shell/StoreKeys.h"
#include "platform/audio/AudioSource.h"

using namespace game;
using platform::ProgressStore;
using platform::Toggle;

namespace {

// Works the settings panel through its toggles and button handlers and looks for the effects in
// the store, the sound and vibration services, the time scale, the active scene and the log. The
// constructor builds a first world, so a test can start at once. A test that needs another start
// clears the world and builds again, after which the member pointers refer to the new objects.
class SettingsPanelTest : public GameServicesFixture {
protected:
    SettingsPanelTest() { Build(); }

    // The sound service (for the music switch and the click) and the panel with its toggles.
    void Build() {
        platform::GameObject* sound = platform::GameObject::Create("Sound");
        sound_ = sound->AddComponent<SoundManager>();
        auto* music = platform::GameObject::Create("Music", &sound->transform())->AddComponent<platform::AudioSource>();
        sound_->bgAudioSource = music;
        auto* effects = platform::GameObject::Create("Effects", &sound->transform())->AddComponent<platform::AudioSource>();
        sound_->soundsAudioSource = effects;
        // 100 samples at 1000 per second last 0.1 seconds, long enough to be still sounding one
        // frame after a press.
        sound_->buttonClickClip = platform::AudioClip::Create("click", 100, 1, 1000);
        platform::GameObject::Create("Vibration")->AddComponent<VibrationsManager>();

        panel_ = platform::GameObject::Create("PausePanel");
        settings_ = panel_->AddComponent<Settings>();
        settings_->m_vibrationToggle = NewToggle("Vibration");
        settings_->m_soundToggle = NewToggle("Sound");
        settings_->m_MusicToggle = NewToggle("Music");
        // The sources, the click and the three toggles are all assigned by now, so the first frame
        // runs on a complete panel.
        Frames(1);
    }
    Toggle* NewToggle(std::string name) {
        // The toggles become children of the panel, so `panel_` must be set before this is called.
        return platform::GameObject::Create(std::move(name), &panel_->transform())->AddComponent<Toggle>();
    }
    void Rebuild() {
        FreshWorld();
        Build();
    }

    // Plain pointers that own nothing. They go stale when the world is cleared or the scene
    // reloads, until Build sets them again.
    SoundManager* sound_ = nullptr;
    platform::GameObject* panel_ = nullptr;
    Settings* settings_ = nullptr;
};

TEST_F(SettingsPanelTest, TheTogglesShowTheStoredSwitchesWithoutWritingTheStore) {
    EXPECT_TRUE(settings_->m_vibrationToggle->isOn() && settings_->m_soundToggle->isOn() &&
                settings_->m_MusicToggle->isOn());
    EXPECT_TRUE(settings_->IsVibrationOn() && settings_->IsSoundOn() && settings_->IsMusicOn());
    // A switch that was never stored shows as on, and showing it must not store that default.
    for (const StoreKey<int>* key : {&keys::VibrationState, &keys::SoundState, &keys::MusicState})
        EXPECT_FALSE(key->IsSet()) << key->name();

    // The value has to be stored between clearing the world and building the panel, because the
    // toggles are expected to show it right after Build. Rebuild leaves no room for that.
    FreshWorld();
    keys::SoundState.Set(0);
    Build();
    EXPECT_FALSE(settings_->m_soundToggle->isOn());
    EXPECT_FALSE(settings_->IsSoundOn());
    EXPECT_TRUE(settings_->m_MusicToggle->isOn());
}

TEST_F(SettingsPanelTest, ToggledSwitchesPersistAndApply) {
    struct Case {
        const char* name;
        // A function and not a pointer, because every case rebuilds the panel and a toggle picked
        // earlier would be gone.
        Toggle* (*toggle)(Settings&);
        const StoreKey<int>& key;
        // Asks the live effect and not the store, so a switch that is saved but not applied fails.
        std::function<bool(SoundManager&)> applied;
    };
    const Case cases[] = {
        {"vibration", [](Settings& s) { return s.m_vibrationToggle.get(); }, keys::VibrationState,
         [](SoundManager&) -> bool { return VibrationsManager::useVibrations; }},
        {"sound", [](Settings& s) { return s.m_soundToggle.get(); }, keys::SoundState,
         [](SoundManager&) { return platform::AudioListener::volume == 1.0f; }},
        {"music", [](Settings& s) { return s.m_MusicToggle.get(); }, keys::MusicState,
         [](SoundManager& s) { return s.bgAudioSource->volume == 1.0f; }},
    };
    for (const Case& c : cases) {
        Rebuild();
        Toggle* toggle = c.toggle(*settings_);
        toggle->SetIsOn(false);
        // The fallback of -1 tells a switch that was never stored from one stored as off.
        EXPECT_EQ(c.key.GetOr(-1), 0) << c.name;
        EXPECT_FALSE(c.applied(*sound_)) << c.name;
        toggle->SetIsOn(true);
        EXPECT_EQ(c.key.GetOr(-1), 1) << c.name;
        EXPECT_TRUE(c.applied(*sound_)) << c.name;
    }
    EXPECT_TRUE(settings_->IsMusicOn());
}

TEST_F(SettingsPanelTest, PauseAndResumeStopTimeAndShowThePanelWithAClick) {
    panel_->SetActive(false);
    settings_->OnPressingPauseButton();
    EXPECT_EQ(platform::Time::timeScale, 0.0f);
    EXPECT_TRUE(panel_->activeSelf());
    // The click is heard only once a frame has run, and that has to work with the time scale at 0.
    Frames(1);
    EXPECT_EQ(heard().Playing("click"), 1);
    settings_->OnPressingResumeButton();
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    EXPECT_FALSE(panel_->activeSelf());
}

TEST_F(SettingsPanelTest, RestartReloadsTheSceneAndBackLeavesForTheOpenWorld) {
    platform::SceneManager::SetBuildScenes({"Demo"}, "Demo");
    platform::SceneManager::LoadSceneNow("Demo");
    // Loading the scene replaces the constructor's world, so the panel is made again, now inside
    // the scene that the restart reloads.
    Build();
    // A Ref turns empty when its object is destroyed, which the plain `settings_` pointer cannot
    // show.
    platform::Ref<Settings> panel = settings_;
    settings_->OnPressingPauseButton();
    settings_->OnPressingRestartButton();
    // Time was stopped by the pause; left at 0, the reloaded scene would start frozen.
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    Frames(1);
    EXPECT_FALSE(panel);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "Demo");

    Rebuild();
    // Any value but -1 will do, so that the reset to -1 can be seen.
    keys::MetaLevel.Set(15);
    AdsManager::collapsibleShowing = true;
    AdsRig::Create();
    settings_->OnPressingBackButton();
    EXPECT_EQ(keys::MetaLevel.Get(), -1);
    EXPECT_EQ(keys::SendMeToWorld.Get(), 1);
    EXPECT_FALSE(AdsManager::collapsibleShowing);
}

TEST_F(SettingsPanelTest, PrivacyPolicyAndStorePageComeFromTheSettings) {
    platform::Settings::Set("urls.privacyPolicy", "https://example.org/privacy");
    platform::Settings::Set("urls.storeDetails", "https://store.example.org/details");
    platform::Settings::Set("app.id", "com.example.limbrush");
    settings_->PrivacyPolicy();
    settings_->RateUs();
    auto opened = platform::Log::Records("openUrl");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]["url"], "https://example.org/privacy");
    // The store page is the details address with the app id added as the `id` parameter.
    EXPECT_EQ(opened[1]["url"], "https://store.example.org/details?id=com.example.limbrush");
}

}  // namespace
