// Sound assets: the generated effects load from data/sounds, other WAV formats are
// converted, and bad files name themselves.
#include "audio_test_support.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/SceneLoader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace platform;

namespace {

// A minimal PCM WAV file.
void WriteWav(const std::string& path, int rate, int channels, int bits, int frames) {
    // A frame is one sample for each channel: stereo at 8 bits gives 2 bytes, so 22050 frames make
    // 44100 data bytes.
    const int bytesPerFrame = channels * bits / 8;
    const int dataBytes = frames * bytesPerFrame;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36, plus the samples.
    u32(uint32_t(36 + dataBytes));
    out << "WAVEfmt ";
    // The fmt body is 16 bytes for plain PCM, and the format tag 1 that follows marks it as PCM.
    u32(16);
    u16(1);
    u16(uint16_t(channels));
    u32(uint32_t(rate));
    u32(uint32_t(rate * bytesPerFrame));
    u16(uint16_t(bytesPerFrame));
    u16(uint16_t(bits));
    out << "data";
    u32(uint32_t(dataBytes));
    out << std::string(size_t(dataBytes), '\x40');
}

TEST_F(AudioTest, TheGeneratedEffectsLoadAsShortMonoClips) {
    for (const char* name : {"footstep", "punch", "kick", "jump", "win", "fail", "click", "coin", "whoosh"}) {
        const auto clip = Assets::Load<AudioClip>(std::string("sounds/") + name);
        EXPECT_EQ(clip->name, name);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_GT(clip->length(), 0.02f) << name;
        EXPECT_LT(clip->length(), 0.7f) << name;
    }
}

TEST_F(AudioTest, OtherWavFormatsAreReadAsSixteenBitAtTheirOwnRate) {
    const std::string file = (std::filesystem::temp_directory_path() / "limbrush-stereo-8bit.wav").string();
    WriteWav(file, 44100, 2, 8, 22050);
    const auto clip = AudioClip::LoadWav(file, "stereo");
    std::filesystem::remove(file);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    // samples() counts frames, not single values: the file holds 44100 values in two channels, and
    // 22050 frames at 44100 Hz last 0.5 s.
    EXPECT_EQ(clip->samples(), 22050);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

TEST_F(AudioTest, AMissingOrDamagedSoundIsADataErrorNamingTheFile) {
    EXPECT_THROW(Assets::Load<AudioClip>("sounds/no-such-sound"), DataError);
    const std::string file = (std::filesystem::temp_directory_path() / "limbrush-not-a-wav.wav").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadWav opens the file.
    std::ofstream(file) << "this is not a sound";
    try {
        AudioClip::LoadWav(file, "bad");
        // ADD_FAILURE records the failure without leaving the test, so the file is still removed
        // below.
        ADD_FAILURE() << "a text file loaded as a sound";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
    }
    std::filesystem::remove(file);
}

TEST_F(AudioTest, SceneDataSetsUpASourceThatPlaysOnAwake) {
    const nlohmann::json scene = {
        {"objects",
         {{{"id", "sound"},
           {"name", "Sound"},
           {"components",
            {{{"type", "AudioSource"},
              {"clip", {{"asset", "sounds/whoosh"}}},
              {"loop", true},
              {"volume", 0.25},
              {"pitch", 1.5},
              {"playOnAwake", true}}}}}}}};
    // The source must start by itself once the scene is shown; nothing here calls Play.
    SceneLoader::BuildSceneJson(scene, "test.json", engine.activeScene()).Show();
    auto* source = GameObject::Find("Sound")->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    const auto& voice = heard().voices().begin()->second;
    EXPECT_EQ(voice.clip->name, "whoosh");
    // The fields are volume, pitch, loop and paused. The volume arrives as the plain 0.25 because
    // the fixture sets the listener's volume to 1.
    EXPECT_EQ(voice.settings, (VoiceSettings{0.25f, 1.5f, true, false}));
    // Stop is reached by its name through the registry rather than by a C++ call, so this also
    // checks that the method is registered.
    EXPECT_TRUE(Registry().Call(*source, "Stop"));
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
