#include "app/Program.h"

#include "app/AutoPlayer.h"
#include "app/DataCheck.h"
#include "app/EngineSetup.h"
#include "app/ProgramOptions.h"
#include "app/ServiceOverlay.h"
#include "shell/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/ProgressStore.h"
#include "platform/device/StoreCommand.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/math/Random.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/window/RunWindowed.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace game {
namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
constexpr double kDemoSeconds = 5.0;
constexpr double kDefaultHeadlessSeconds = 10.0;
// With --levels and no time limit, the built-in player gives up after this much game time per level.
constexpr double kAutoplaySecondsPerLevel = 180.0;

// Bad input or bad data: exit status 2.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

void PrepareData(const ProgramOptions& o) {
    if (!o.dataDir.empty()) {
        if (!std::filesystem::is_directory(o.dataDir)) throw BadInput("--data " + o.dataDir + ": no such folder");
        platform::Assets::SetDataDir(o.dataDir);
    }
    std::string settings = platform::Assets::FilePath("settings", ".json");
    try {
        if (std::filesystem::exists(settings)) platform::Settings::MergeFile(settings);
        if (!o.settingsFile.empty()) platform::Settings::MergeFile(o.settingsFile);
    } catch (const std::runtime_error& e) {
        throw BadInput(e.what());
    }
    if (!o.storePath.empty()) platform::Settings::Set("store.path", o.storePath);
    if (o.seed) {
        platform::Settings::Set("seed", *o.seed);
        platform::Settings::Set("ads.seed", *o.seed);
    }
    platform::Random::InitState(platform::Settings::Get<unsigned>("seed", 1u));
    RegisterAllTypes();
    RegisterAllRewards();
    try {
        platform::SceneManager::LoadBuildSettings();
    } catch (const platform::DataError& e) {
        throw BadInput(e.what());
    }
}

std::string StartScene(const ProgramOptions& o) {
    std::string scene = o.scene.empty() ? platform::SceneManager::firstScene() : o.scene;
    if (platform::SceneManager::BuildIndexOf(scene) < 0 || !platform::SceneLoader::SceneExists(scene))
        throw BadInput("--scene " + scene + ": no such scene in data/build.json");
    return scene;
}

// Loads the start scene into a fresh engine with every module installed.
void StartEngine(platform::Engine& engine, const ProgramOptions& o) {
    ListCodesWithoutAction();
    InstallModules(engine);
    ServiceOverlay::Create();
    std::string scene = StartScene(o);
    try {
        platform::SceneManager::LoadSceneNow(scene);
    } catch (const platform::DataError& e) {
        throw BadInput(e.what());
    }
}

// Who drives the pointer instead of the window or nobody: the built-in player or an
// input script. `player` is set to the built-in player when it plays.
std::unique_ptr<platform::InputSource> PointerDriver(const ProgramOptions& o, const AutoPlayer*& player) {
    player = nullptr;
    if (o.autoplay) {
        auto autoPlayer = std::make_unique<AutoPlayer>(AutoPlayer::Options{o.autoplayVideo, o.autoplayIdle});
        player = autoPlayer.get();
        return autoPlayer;
    }
    if (o.inputFile.empty()) return nullptr;
    try {
        return platform::ScriptedInput::FromFile(o.inputFile);
    } catch (const platform::DataError& e) {
        throw BadInput(e.what());
    }
}

void PrintSummary(const AutoPlayer& player, double realSeconds) {
    const AutoPlayer::Tally& t = player.tally();
    std::printf("autoplay: %d levels won, %d failed, %d coins, game time %.1f s, real time %.2f s\n", t.won,
                t.failed, keys::Money.Get(), platform::Time::time,
                realSeconds);
}

int RunHeadless(const ProgramOptions& o, double defaultSeconds) {
    platform::Log::SetTranscript(true);
    platform::Engine engine;
    StartEngine(engine, o);
    const AutoPlayer* player = nullptr;
    if (auto driver = PointerDriver(o, player)) platform::Input::SetSource(std::move(driver));
    const bool scripted = !o.inputFile.empty();
    const bool byLevels = player && o.levels;
    // With an input script (or a number of levels to play) and no limit, the run ends when the script (or the
    // levels) do.
    const bool limited = o.frames || o.seconds || (!scripted && !byLevels);
    const double seconds =
        o.seconds.value_or(o.frames ? 0.0 : byLevels ? kAutoplaySecondsPerLevel * *o.levels : defaultSeconds);
    const auto start = std::chrono::steady_clock::now();
    long frame = 0;
    while (!engine.quitRequested()) {
        if (o.frames && frame >= *o.frames) break;
        if ((limited || byLevels) && !o.frames && platform::Time::unscaledTime >= seconds - 1e-9) break;
        if (scripted && !limited && platform::Input::source()->finished()) break;
        if (byLevels && player->tally().finished() >= *o.levels) break;
        engine.Step(kHeadlessFrameTime);
        ++frame;
    }
    platform::Log::Transcript("run ended after " + std::to_string(frame) + " frames");
    if (!player) return 0;
    PrintSummary(*player, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // Asked for a number of levels and ran out of time before: a failed run.
    return byLevels && player->tally().finished() < *o.levels ? 1 : 0;
}

// The game in a desktop window (mouse = finger, or the built-in player or an input
// script from the first frame on). Returns nullopt when no window can be opened, so
// the caller can fall back to the headless demo.
std::optional<int> RunWindow(const ProgramOptions& o) {
    platform::Engine engine;
    platform::Log::SetTranscript(true);  // what happens in the game, on the terminal too
    StartEngine(engine, o);
    platform::AudioSystem::OpenDevice();
    const AutoPlayer* player = nullptr;
    std::unique_ptr<platform::InputSource> driver = PointerDriver(o, player);
    // A person closes ads in the window; the built-in player lets them run to their end.
    platform::Services::adOverlay().SetAutoClose(player != nullptr);
    platform::WindowOptions window;
    window.screenshotPath = o.screenshotFile;
    window.screenshotAt = o.screenshotAt;
    window.onFrame = [&] {
        if (driver) platform::Input::SetSource(std::move(driver));  // takes over from the window's pointer
        if (player && o.levels && player->tally().finished() >= *o.levels) engine.Quit();
    };
    int status = platform::RunWindowed(engine, window);
    if (status == 2) return std::nullopt;
    return status;
}

int Run(const ProgramOptions& o) {
    if (o.version) {
        std::printf("limbrush %s\n", LIMBRUSH_VERSION);
        return 0;
    }
    if (o.storeCommand) return platform::RunStoreCommand(o.storeArgs, o.storePath, std::cout, std::cerr);
    if (!o.logFile.empty() && !platform::Log::OpenFile(o.logFile))
        throw BadInput("--log " + o.logFile + ": cannot write the file");
    PrepareData(o);
    if (o.checkData) {
        auto problems = CheckData();
        for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
        if (!problems.empty()) return 2;
        std::printf("data ok\n");
        return 0;
    }
    platform::ProgressStore::OpenDefault(o.storePath.empty() ? std::nullopt : std::optional(o.storePath));
    if (o.headless) return RunHeadless(o, kDefaultHeadlessSeconds);
    if (HasDisplay() || !o.screenshotFile.empty())
        if (auto status = RunWindow(o)) return *status;
    if (!o.screenshotFile.empty()) throw BadInput("--screenshot: no window could be opened");
    // No window could be opened: play the demo headless instead of failing.
    std::fprintf(stderr, "limbrush: no display, running the headless demo\n");
    return RunHeadless(o, kDemoSeconds);
}

}  // namespace

int RunProgram(int argc, char** argv) {
    ProgramOptions options;
    if (auto status = ParseOptions(argc, argv, options)) return *status;
    try {
        return Run(options);
    } catch (const BadInput& e) {
        std::fprintf(stderr, "limbrush: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "limbrush: internal error: %s\n", e.what());
        return 1;
    }
}

}  // namespace game
