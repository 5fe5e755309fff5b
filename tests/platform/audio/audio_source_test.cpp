// Audio sources: what plays, for how long, overlapping one-shots, and settings.
#include "audio_test_support.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

TEST_F(AudioTest, APlayedClipSoundsForItsLengthDividedByThePitch) {
    struct Case {
        float pitch;
        float stillPlayingAt;
        float endedBy;
    };
    // The 0.5 s clip ends after 0.5, 0.25 and 1.0 s. Run rounds to whole frames, so each window is
    // wide enough to hold the end: for pitch 2 the checks fall at 14 frames (0.233 s) and 16
    // frames (0.267 s).
    for (const Case& c : {Case{1.0f, 0.48f, 0.52f}, Case{2.0f, 0.23f, 0.27f}, Case{0.5f, 0.98f, 1.02f}}) {
        AudioSource& source = NewSource();
        source.clip = Clip("footstep", 0.5f);
        source.pitch = c.pitch;
        source.Play();
        EXPECT_EQ(heard().Playing("footstep"), 1);
        // The last entry in the voice map is the one started latest.
        EXPECT_FLOAT_EQ(heard().voices().rbegin()->second.settings.pitch, c.pitch);
        Run(c.stillPlayingAt);
        EXPECT_TRUE(source.isPlaying()) << "pitch " << c.pitch;
        // time() is the place in the clip, not the time elapsed: 0.23 s at pitch 2 is about 0.46.
        // The tolerance takes up the rounding to frames.
        EXPECT_NEAR(source.time(), c.stillPlayingAt * c.pitch, 0.02f);
        Run(c.endedBy - c.stillPlayingAt);
        EXPECT_FALSE(source.isPlaying()) << "pitch " << c.pitch;
        EXPECT_EQ(heard().Playing("footstep"), 0);
        Destroy(&source.gameObject());
    }
}

TEST_F(AudioTest, ALoopingClipWrapsUntilStoppedOrSwitchedToPlayOut) {
    AudioSource& source = NewSource();
    source.clip = Clip("ballRoll", 0.3f);
    source.loop = true;
    source.Play();
    Run(1.0f);
    EXPECT_TRUE(source.isPlaying());
    // Three passes of 0.3 s fit into 1.0 s, which leaves 0.1 s of the fourth.
    EXPECT_NEAR(source.time(), 0.1f, 0.02f);
    EXPECT_TRUE(heard().voices().begin()->second.settings.loop);

    source.loop = false;  // plays to the end of the current pass
    // From 0.1 this reaches 0.25 of 0.3, still inside the pass; the 0.1 s after it goes past the
    // end.
    Run(0.15f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(heard().voices().begin()->second.settings.loop);
    Run(0.1f);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.Play();
    // No frame runs between Play and Stop, so the voice has to go at once and not at the next
    // step.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(heard().voices().empty());
}

TEST_F(AudioTest, OneShotsOverlapEachOtherAndTheMainClipAndStopCutsThemAll) {
    AudioSource& effects = NewSource("Sounds");
    effects.volume = 0.8f;
    effects.clip = Clip("music", 10.0f);
    effects.Play();
    effects.PlayOneShot(Clip("coin", 0.2f));
    Run(0.1f);
    effects.PlayOneShot(Clip("coin", 0.2f), 0.5f);
    effects.PlayOneShot(Clip("win", 1.0f));
    EXPECT_EQ(heard().Playing("coin"), 2);
    // A one-shot's volume is the source's times its own scale: "win" with the default scale gives
    // 0.8, and the second coin, one place before it in the map, 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(heard().voices().rbegin()->second.settings.volume, 0.8f);
    EXPECT_FLOAT_EQ(std::prev(heard().voices().end(), 2)->second.settings.volume, 0.4f);

    Run(0.15f);  // the first coin has ended, the second goes on
    EXPECT_EQ(heard().Playing("coin"), 1);
    EXPECT_EQ(heard().Playing("win"), 1);
    // The list of starts keeps the first coin although its voice has ended.
    EXPECT_EQ(heard().started(), (std::vector<std::string>{"music", "coin", "coin", "win"}));

    effects.Stop();
    EXPECT_TRUE(heard().voices().empty());
    EXPECT_FALSE(effects.isPlaying());
}

TEST_F(AudioTest, TheNullBackendKeepsOnlyTheLatestStartedClips) {
    AudioSource& effects = NewSource("Sounds");
    const auto coin = Clip("coin", 0.01f);
    // The coins fill the list exactly, so the one start after them must push out the oldest coin
    // instead of making the list longer.
    for (size_t i = 0; i < platform::NullAudioBackend::kRecentStarts; ++i) effects.PlayOneShot(coin);
    effects.PlayOneShot(Clip("win", 0.01f));
    const std::vector<std::string> started = heard().started();
    ASSERT_EQ(started.size(), platform::NullAudioBackend::kRecentStarts);
    EXPECT_EQ(started.back(), "win");
    EXPECT_EQ(started.front(), "coin");
}

TEST_F(AudioTest, VolumeMuteAndTheListenerReachSoundingVoicesNextFrame) {
    AudioSource& music = NewSource("Music");
    music.clip = Clip("music", 10.0f);
    music.loop = true;
    music.Play();
    // Looks the voice up afresh on each call. The music is the only voice here, so the first entry
    // is the right one.
    const auto volume = [&] { return heard().voices().begin()->second.settings.volume; };

    music.volume = 0.5f;
    // Setting a field does not touch the sounding voice; the frame step passes it on, so a frame
    // follows each change.
    Run(kFrame);
    EXPECT_FLOAT_EQ(volume(), 0.5f);
    AudioListener::volume = 0.0f;  // the sound switch turned off
    Run(kFrame);
    EXPECT_FLOAT_EQ(volume(), 0.0f);
    // The listener is turned up again in the same step, so the silence checked next can come only
    // from mute.
    AudioListener::volume = 1.0f;
    music.mute = true;
    Run(kFrame);
    EXPECT_FLOAT_EQ(volume(), 0.0f);
    music.mute = false;
    Run(kFrame);
    EXPECT_FLOAT_EQ(volume(), 0.5f);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioTest, APausedClipKeepsItsPlaceUntilUnpaused) {
    AudioSource& source = NewSource();
    source.clip = Clip("tapeRewind", 1.0f);
    source.Play();
    Run(0.5f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // A paused voice stays in the backend and is merely flagged, which is why isPlaying() is false
    // while the voice can still be found.
    EXPECT_TRUE(heard().voices().begin()->second.settings.paused);
    // Much longer than the 0.5 s left in the clip, so a pause that let time run on would show.
    Run(2.0f);
    EXPECT_NEAR(source.time(), 0.5f, 0.02f);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    Run(0.55f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, SoundsPlayOnWhileTheGameIsPausedByTheTimeScale) {
    AudioSource& source = NewSource();
    source.PlayOneShot(Clip("buttonClick", 0.1f));
    Time::timeScale = 0.0f;
    // Twice the clip's length in unscaled time. The fixture's destructor puts the time scale back.
    Run(0.2f);
    EXPECT_EQ(heard().Playing("buttonClick"), 0);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenShownAndHidingStopsEverything) {
    GameObject* speaker = GameObject::Create("Speaker");
    // Hidden before the component is added, so the clip can be set before the source is first
    // shown. playOnAwake keeps its default, which the start below shows to be on.
    speaker->SetActive(false);
    auto* source = speaker->AddComponent<AudioSource>();
    source->clip = Clip("bgMusic", 5.0f);
    Log::SetQuiet(true);
    source->Play();  // a hidden source cannot play
    Log::SetQuiet(false);
    EXPECT_TRUE(heard().voices().empty());

    speaker->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot(Clip("coin", 1.0f));
    speaker->SetActive(false);
    EXPECT_TRUE(heard().voices().empty());

    // With this off, showing the object again must start nothing, not even the clip that was cut
    // off by hiding.
    source->playOnAwake = false;
    speaker->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Destroy(speaker);
    EXPECT_TRUE(heard().voices().empty());
    Run(kFrame);  // the destroyed source is no longer stepped
}

}  // namespace
