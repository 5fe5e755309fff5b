// A second program run in one process starts from fresh run state although nothing
// lists what to reset: the run-local values, the ad gates, the single instances and
// the engine modules' state left by one run are back to their start when the next
// run's engine comes up.
#include "app/EngineSetup.h"
#include "app/Program.h"
#include "shell/VibrationsManager.h"
#include "core/IKControll.h"
#include "services/AdmobManager.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"
#include "tests/support/GameTestSupport.h"

#include "platform/audio/AudioListener.h"
#include "platform/camera/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace game;

// One program run from the inputs of a fresh test world (data folder, settings, seed).
std::string RunLimbrush(std::vector<std::string> args) {
    test::ResetTestInputs();
    args.insert(args.begin(), "limbrush");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunProgram(int(argv.size()), argv.data()), 0);
    testing::internal::GetCapturedStderr();
    return testing::internal::GetCapturedStdout();
}

// The autoplay summary without the real time it took.
// A new store each time, so both runs start from the same progress.
// A store of this test process's own, so parallel runs of the suite never share one.
std::string OwnStore(const std::string& name) {
    return testing::TempDir() + std::to_string(::getpid()) + "-" + name;
}

std::string PlayTwoLevels(const std::string& store) {
    const std::string path = OwnStore(store);
    std::filesystem::remove(path);
    std::string out = RunLimbrush({"--headless", "--autoplay", "--levels", "2", "--seed", "7", "--store", path});
    const size_t summary = out.find("autoplay:");
    return summary == std::string::npos ? out : out.substr(summary, out.find(", real time") - summary);
}

class CountingHaptics : public platform::Haptics {
public:
    void Play(platform::HapticPattern) override {}
};

// What one run may leave behind, and how the next run must see it.
struct Leftover {
    const char* name;
    std::function<void()> leave;
    std::function<bool()> fresh;
};

const std::vector<Leftover>& Leftovers() {
    using namespace platform;
    static const std::vector<Leftover> all = {
        {"banner gate", [] { AdsManager::canShowBanner = false; }, [] { return AdsManager::canShowBanner == true; }},
        {"interstitial gate", [] { AdsManager::canShowInterstitial = true; },
         [] { return !AdsManager::canShowInterstitial; }},
        {"banner showing", [] { AdsManager::bannerShowing = true; }, [] { return !AdsManager::bannerShowing; }},
        {"remote config fetched", [] { AdsManager::RemoteConfigFetched = true; },
         [] { return !AdsManager::RemoteConfigFetched; }},
        {"video index", [] { Data_Corvane::WatchVideoIndex = 12; }, [] { return Data_Corvane::WatchVideoIndex == 0; }},
        {"power", [] { Data_Corvane::power = 4; }, [] { return Data_Corvane::power == 1; }},
        {"special stick", [] { Data_Corvane::usingSpecialStick = 2; },
         [] { return Data_Corvane::usingSpecialStick == -1; }},
        {"interstitial time", [] { Data_Corvane::timeInterstitial += 30; },
         [] { return Data_Corvane::timeInterstitial == 0; }},
        {"ad frequency", [] { Data_Corvane::Adfrequancy = 3.0f; }, [] { return Data_Corvane::Adfrequancy == 12.0f; }},
        {"vibrations", [] { VibrationsManager::useVibrations = false; },
         [] { return VibrationsManager::useVibrations == true; }},
        {"reward placement", [] { AdmobManager::placementReward = "chest"; },
         [] { return AdmobManager::placementReward.empty(); }},
        {"reward earned", [] { AdmobManager::giveReward = true; }, [] { return !AdmobManager::giveReward; }},
        {"banner view", [] { AdmobManager::bannerView.Create("unit", BannerLayout{}); },
         [] { return !AdmobManager::bannerView; }},
        {"game start handlers", [] { IKControll::OnGameStart.Add([] {}); },
         [] { return IKControll::OnGameStart.empty(); }},
        {"screen", [] { Screen::width = 640; }, [] { return Screen::width == Screen::kReferenceWidth; }},
        {"ambient light", [] { RenderSettings::ambientLight = Color::black; },
         [] { return RenderSettings::ambientLight == Color(0.56f, 0.58f, 0.64f, 1.0f); }},
        {"listener volume", [] { AudioListener::volume = 0.0f; }, [] { return AudioListener::volume == 1.0f; }},
        {"trigger queries", [] { Physics::queriesHitTriggers = true; }, [] { return !Physics::queriesHitTriggers; }},
        {"posted work", [] { MainThread::Post([] {}); }, [] { return MainThread::Pending() == 0; }},
        {"pointer source", [] { Input::SetSource(std::make_unique<test::TestPointer>()); },
         [] { return Input::source() == nullptr; }},
        {"haptics", [] { Device::Use(std::make_unique<CountingHaptics>()); },
         [] { return dynamic_cast<CountingHaptics*>(&Device::haptics()) == nullptr; }},
    };
    return all;
}

class RunState : public ::testing::Test {
protected:
    ~RunState() override {
        platform::Log::SetCapture(false);
        platform::Log::SetQuiet(false);
    }
};

TEST_F(RunState, LeftoversOfARunAreGoneWhenTheNextRunsEngineStarts) {
    RunLimbrush({"--headless", "--frames", "30", "--store", OwnStore("runstate-first.db")});
    for (const Leftover& l : Leftovers()) {
        l.leave();
        EXPECT_FALSE(l.fresh()) << l.name << " was not changed";
    }
    platform::Engine engine;
    InstallModules(engine);
    for (const Leftover& l : Leftovers()) EXPECT_TRUE(l.fresh()) << l.name;
}

TEST_F(RunState, ASecondRunInOneProcessPlaysAsTheFirst) {
    const std::string first = PlayTwoLevels("runstate-a.db");
    ASSERT_NE(first.find("autoplay: 2 levels won"), std::string::npos) << first;
    for (const Leftover& l : Leftovers()) l.leave();
    EXPECT_EQ(PlayTwoLevels("runstate-b.db"), first);
}

}  // namespace
