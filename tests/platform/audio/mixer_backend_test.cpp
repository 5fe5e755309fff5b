// The SDL_mixer backend: the dummy driver falls back to the null backend; SDL's disk
// driver stands in for a real device and must receive the sound.
#include "audio_test_support.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/core/Log.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace platform;

namespace {

// Sets SDL_AUDIODRIVER for the length of a scope and then puts the old state back. It has to be
// alive when the device is opened, since SDL picks its driver then.
class DriverScope {
public:
    explicit DriverScope(const char* driver) {
        const char* saved = std::getenv("SDL_AUDIODRIVER");
        // Copied into a string because the setenv below may invalidate the pointer from getenv.
        saved_ = saved ? std::optional<std::string>(saved) : std::nullopt;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~DriverScope() { saved_ ? setenv("SDL_AUDIODRIVER", saved_->c_str(), 1) : unsetenv("SDL_AUDIODRIVER"); }

private:
    // Empty means the variable was not set, so the destructor unsets it rather than leaving an
    // empty value.
    std::optional<std::string> saved_;
};

// One byte other than zero counts as sound, as silence is written as zeros. A file that cannot be
// opened reads as empty and gives false, so this can be polled before the driver has created it.
bool HasSound(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::istreambuf_iterator<char> begin(in), end;
    return std::any_of(begin, end, [](char c) { return c != 0; });
}

TEST_F(AudioTest, TheDummyDriverKeepsTheNullBackend) {
    DriverScope driver("dummy");
    Log::SetQuiet(true);
    EXPECT_FALSE(AudioSystem::OpenDevice());
    Log::SetQuiet(false);
    // heard() casts to a reference, so any other backend would throw std::bad_cast here.
    EXPECT_NO_THROW(heard());
}

TEST_F(AudioTest, ADeviceHearsOneShotsAndLoopsAndStopsThem) {
    DriverScope driver("disk");
    const std::string output = (std::filesystem::temp_directory_path() / "limbrush-disk-audio.raw").string();
    // Has to be set before Open, as the driver takes its output path from it.
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    auto device = MixerAudioBackend::Open();
    if (!device) GTEST_SKIP() << "SDL has no disk audio driver here";
    AudioSystem::SetBackend(std::move(device));

    AudioSource& source = NewSource();
    const auto tone = AudioClip::Create("tone", 2205, 1, 22050);
    // The constant 12000 gives the output bytes that are not zero. At 22050 Hz the clip lasts one
    // second and loops, so sound keeps coming while the test waits.
    source.clip = std::make_shared<AudioClip>("hum", 22050, 1, std::vector<int16_t>(22050, 12000));
    source.loop = true;
    source.pitch = 1.5f;
    source.Play();
    for (int i = 0; i < 40; ++i) source.PlayOneShot(tone);  // more voices than mixer channels
    // The device takes sound in real time, not with the engine's frames, so the test polls for up
    // to 3 seconds instead of running frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!HasSound(output) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(HasSound(output));
    source.Pause();
    source.UnPause();
    Run(0.2f);
    source.Stop();
    // The device is let go before the file it writes to is deleted.
    AudioSystem::SetBackend(nullptr);
    std::filesystem::remove(output);
}

}  // namespace

namespace {

// With no card, no sound server and no driver chosen there is no device, and the sound
// library is not even asked (it would print its failures on the terminal).
TEST(MixerBackend, WithNothingToPlayOnItSaysNoDeviceQuietly) {
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) GTEST_SKIP() << "this machine has a sound card";
    // An empty runtime folder holds no sound server's socket, so none can be found through it.
    const std::string empty = (std::filesystem::temp_directory_path() / "limbrush-no-sound").string();
    std::filesystem::create_directories(empty);
    struct Env {
        const char* name;
        std::optional<std::string> saved;
    } env[] = {{"SDL_AUDIODRIVER", {}}, {"PULSE_SERVER", {}}, {"XDG_RUNTIME_DIR", {}}};
    // Each value is copied before the first change, for the same reason as in DriverScope.
    for (Env& e : env)
        if (const char* v = std::getenv(e.name)) e.saved = v;
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("PULSE_SERVER");
    setenv("XDG_RUNTIME_DIR", empty.c_str(), 1);
    testing::internal::CaptureStderr();
    const bool reachable = MixerAudioBackend::SoundReachable();
    auto device = MixerAudioBackend::Open();
    const std::string said = testing::internal::GetCapturedStderr();
    // Restored before the checks, so the environment is whole again whatever they find.
    for (Env& e : env) e.saved ? setenv(e.name, e.saved->c_str(), 1) : unsetenv(e.name);
    EXPECT_FALSE(reachable);
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(said, "");
}

}  // namespace
