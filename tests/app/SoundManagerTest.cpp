// The sound service and the music components: switches applied on creation, one-shot
// effects on the shared source, gendered jump clips, the first instance winning, the
// music swap of a screen and the music player that follows the switch.
#include "../services/GameServicesFixture.h"

#include "shell/BgMusic.h"
#include "shell/ChangeBGMusic.h"
#include "shell/SoundManager.h"
#include "shell/StoreKeys.h"
#include "platform/audio/AudioSource.h"

using namespace game;
using platform::AudioClip;
using platform::AudioSource;
using platform::ProgressStore;

namespace {

// Checks the sound service and the two music components by the volumes they set, the clips they
// hold and the voices heard after a frame. Clips are made at 1000 samples per second, so the
// default second is 1000 samples and outlasts the few frames a test runs. The stored switches are
// set before the service is created when its start is tested, and afterwards when a running
// component must follow them.
std::shared_ptr<AudioClip> Clip(std::string name, float seconds = 1.0f) {
    return AudioClip::Create(std::move(name), int(seconds * 1000.0f), 1, 1000);
}

class SoundManagerTest : public GameServicesFixture {
protected:
    // A sound service with its music and effects sources on child objects.
    SoundManager& NewService() {
        platform::GameObject* root = platform::GameObject::Create("Sound");
        // Kept inactive while it is wired up, so the service first wakes when both sources and the
        // click clip are in place.
        root->SetActive(false);
        auto* sound = root->AddComponent<SoundManager>();
        sound->bgAudioSource = Source(*root, "Music");
        sound->soundsAudioSource = Source(*root, "Effects");
        sound->buttonClickClip = Clip("click");
        root->SetActive(true);
        return *sound;
    }
    static AudioSource* Source(platform::GameObject& parent, std::string name) {
        auto* source = platform::GameObject::Create(std::move(name), &parent.transform())->AddComponent<AudioSource>();
        // Otherwise a source could start by itself on activation, and the tests could not tell
        // that from playback they asked for.
        source->playOnAwake = false;
        return source;
    }
};

TEST_F(SoundManagerTest, TheStoredSwitchesSetListenerAndMusicVolumesAndAFreshInstallHasBothOn) {
    struct Case {
        // An empty value leaves the key unset, as on a fresh install, which is not the same as
        // storing 0.
        std::optional<int> sound, music;
        float listener, musicVolume;
    };
    // Each switch is off once while the other is on: sound acts on the listener alone and music on
    // its source alone.
    const Case cases[] = {{std::nullopt, std::nullopt, 1.0f, 1.0f}, {0, 1, 0.0f, 1.0f}, {1, 0, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        // The first service wins, so without a fresh world the second case would still meet the
        // one of the first.
        FreshWorld();
        if (c.sound) keys::SoundState.Set(*c.sound);
        if (c.music) keys::MusicState.Set(*c.music);
        SoundManager& sound = NewService();
        EXPECT_EQ(platform::AudioListener::volume, c.listener);
        EXPECT_EQ(sound.bgAudioSource->volume, c.musicVolume);
        EXPECT_FALSE(sound.bgAudioSource->isPlaying());
    }
}

TEST_F(SoundManagerTest, OneShotsOverlapAndStoppingCutsEveryEffect) {
    SoundManager& sound = NewService();
    sound.PlayOneShotClip(Clip("coin"));
    sound.PlayOneShotClip(Clip("whoosh"));
    Frames(1);
    // One voice of each makes 2, so the second clip did not cut off the first on the shared
    // source.
    EXPECT_EQ(heard().Playing("coin") + heard().Playing("whoosh"), 2);
    sound.StopOneShotClip();
    Frames(1);
    EXPECT_TRUE(heard().voices().empty());
}

TEST_F(SoundManagerTest, AnActionClipNamedLikeAJumpBecomesAJumpShoutOfTheGender) {
    SoundManager& sound = NewService();
    auto punch = Clip("punch");
    // Only the last name contains "jump", in mixed case, so the match ignores case and looks
    // inside the name.
    sound.m_ActionAudios = {Clip("footstep"), punch, Clip("Big_JuMp")};
    sound.maleJumpClips = {Clip("hup"), Clip("hah")};
    sound.femaleJumpClips = {Clip("hey")};
    EXPECT_EQ(sound.GetActionAudioClip(1, CharacterGenderType::Male), punch);
    EXPECT_EQ(sound.GetActionAudioClip(2, CharacterGenderType::Female)->name, "hey");
    // Two male clips are possible, so the test cannot expect a certain one; it draws 20 times and
    // accepts either. The female list has a single clip, which makes its result certain.
    for (int i = 0; i < 20; ++i) {
        std::string name = sound.GetActionAudioClip(2, CharacterGenderType::Male)->name;
        EXPECT_TRUE(name == "hup" || name == "hah") << name;
    }
    // With three clips the indexes are 0 to 2. One past the end and one before the start both give
    // null.
    EXPECT_EQ(sound.GetActionAudioClip(3, CharacterGenderType::Male), nullptr);
    EXPECT_EQ(sound.GetActionAudioClip(-1, CharacterGenderType::Male), nullptr);
}

TEST_F(SoundManagerTest, TheFirstInstanceWinsAndSurvivesSceneLoads) {
    SoundManager& first = NewService();
    // Held by a Ref because the later service is destroyed with its whole object, which leaves the
    // reference returned by NewService unusable after the next frame.
    platform::Ref<platform::GameObject> second = &NewService().gameObject();
    Frames(1);
    EXPECT_EQ(SoundManager::instance.get(), &first);
    EXPECT_FALSE(second);
    // The winner sits in the scene that is kept when others are unloaded.
    EXPECT_EQ(first.gameObject().sceneHandle(), engine().dontDestroyScene());
}

TEST_F(SoundManagerTest, AScreensMusicStaysSilentWhileMusicIsOffAndGivesTheOldClipBack) {
    for (int musicState : {1, 0}) {
        FreshWorld();
        keys::MusicState.Set(musicState);
        SoundManager& sound = NewService();
        auto menuMusic = Clip("menu", 30.0f);
        sound.bgAudioSource->clip = menuMusic;
        sound.bgAudioSource->Play();
        platform::GameObject* screen = platform::GameObject::Create("Shop");
        // Inactive until the clip and the volume are set, since the swap happens when the screen
        // is activated.
        screen->SetActive(false);
        auto* change = screen->AddComponent<ChangeBGMusic>();
        change->bgMusic = Clip("shop", 30.0f);
        change->volume = 0.5f;
        screen->SetActive(true);
        Frames(1);
        EXPECT_EQ(sound.bgAudioSource->clip, change->bgMusic);
        // The clip changes and plays in both cases; the switch decides only the volume, 0.5 as the
        // screen asks or 0.
        EXPECT_EQ(sound.bgAudioSource->volume, musicState == 1 ? 0.5f : 0.0f);
        EXPECT_TRUE(sound.bgAudioSource->isPlaying());
        // Hiding the screen is what brings back the earlier clip, and the volume returns to 1 or
        // stays at 0.
        screen->SetActive(false);
        Frames(1);
        EXPECT_EQ(sound.bgAudioSource->clip, menuMusic);
        EXPECT_EQ(sound.bgAudioSource->volume, musicState == 1 ? 1.0f : 0.0f);
        EXPECT_TRUE(sound.bgAudioSource->isPlaying());
    }
}

TEST_F(SoundManagerTest, AMusicPlayerFollowsTheMusicSwitchEveryFrame) {
    platform::GameObject* player = platform::GameObject::Create("Music");
    // Added before the music player, which finds the source on its own object; the test never
    // assigns it.
    player->AddComponent<AudioSource>();
    auto* music = player->AddComponent<BgMusic>();
    ASSERT_EQ(BgMusic::Instance(), music);
    ASSERT_TRUE(music->audioSource);
    keys::MusicState.Set(0);
    Frames(1);
    EXPECT_EQ(music->audioSource->volume, 0.0f);
    keys::MusicState.Set(1);
    Frames(1);
    EXPECT_EQ(music->audioSource->volume, 1.0f);
}

TEST_F(SoundManagerTest, AMusicPlayerRegistersOnlyWhileNoOtherIsAlive) {
    auto* first = platform::GameObject::Create("Music")->AddComponent<BgMusic>();
    // Alive but not registered, because the first still holds the place.
    auto* second = platform::GameObject::Create("Music 2")->AddComponent<BgMusic>();
    EXPECT_EQ(BgMusic::Instance(), first);
    platform::Destroy(&first->gameObject());
    Frames(1);
    // The second does not move up when the place becomes free.
    EXPECT_EQ(BgMusic::Instance(), nullptr);
    auto* third = platform::GameObject::Create("Music 3")->AddComponent<BgMusic>();
    // The place was empty when the third was created, so it registers although the second is still
    // alive.
    EXPECT_EQ(BgMusic::Instance(), third);
    EXPECT_NE(second, third);
}

}  // namespace
