#include "app/Program.h"

#include "app/AutoPlayer.h"
#include "app/DataCheck.h"
#include "app/EngineSetup.h"
#include "app/ProgramOptions.h"
#include "app/ServiceOverlay.h"
#include "shell/StoreKeyCatalogue.h"
#include "shell/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/DateTime.h"
#include "platform/device/ProgressStore.h"
#include "platform/device/StoreCommand.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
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
// Where the game clock of a headless run starts without --clock, so a seed gives the same run.
const platform::DateTime kHeadlessClockStart(2026, 1, 1, 12, 0, 0);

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
    // Each run's settings are its data's and its --settings file's only: nothing stays from
    // an earlier run in the same process (the end-to-end tests run the program many times).
    platform::Settings::Reset();
    try {
        if (std::filesystem::exists(settings)) platform::Settings::MergeFile(settings);
        if (!o.settingsFile.empty()) platform::Settings::MergeFile(o.settingsFile);
    } catch (const std::runtime_error& e) {
        throw BadInput(e.what());
    }
    const std::string remoteConfig = platform::Settings::GetString("remoteConfig.file", "");
    if (!remoteConfig.empty() && !std::filesystem::is_regular_file(remoteConfig))
        throw BadInput("remoteConfig.file " + remoteConfig + ": not a file");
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

// A scene load the game asked for met bad data: the run cannot go on.
void StopOnFailedLoad() {
    if (auto failure = platform::SceneManager::TakeFailedLoad()) throw BadInput(failure->what());
}

// The built-in player's options: its skill, its profile's choices and the run's seed.
AutoPlayer::Options PlayerOptions(const ProgramOptions& o) {
    AutoPlayer::Options options{o.autoplayVideo, o.autoplaySlow ? AutoPlayer::kSlowReaction : 0.0, o.autoplayMenus};
    options.profile.skill = o.autoplaySkill.value_or(1.0f);
    options.profile.choices = o.autoplayChoices;
    options.seed = platform::Settings::Get<unsigned>("seed", 1u);
    options.idleOnce = o.autoplayIdle;
    return options;
}

// Who drives the pointer instead of the window or nobody: the built-in player or an
// input script. `player` is set to the built-in player when it plays.
std::unique_ptr<platform::InputSource> PointerDriver(const ProgramOptions& o, const AutoPlayer*& player) {
    player = nullptr;
    if (o.autoplay) {
        auto autoPlayer = std::make_unique<AutoPlayer>(PlayerOptions(o));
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

// The pointer timeline of this run (--record), written when the run ends.
class Recording {
public:
    explicit Recording(std::string path) : path_(std::move(path)) {
        if (!path_.empty()) recorder_.Start();
    }
    ~Recording() { recorder_.Stop(); }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    void Finish() {
        recorder_.Stop();
        if (!path_.empty() && !recorder_.Save(path_)) throw BadInput("--record " + path_ + ": cannot write the file");
    }

private:
    std::string path_;
    platform::InputRecorder recorder_;
};

void PrintSummary(const AutoPlayer& player, double realSeconds) {
    const AutoPlayer::Tally& t = player.tally();
    std::printf("autoplay: %d levels won, %d failed, %d coins, game time %.1f s, real time %.2f s\n", t.won,
                t.failed, keys::Money.Get(), platform::Time::time,
                realSeconds);
}

int RunHeadless(const ProgramOptions& o, double defaultSeconds) {
    platform::Log::SetTranscript(true);
    platform::DateTime::SetGameClock(o.clock.value_or(kHeadlessClockStart));
    platform::Engine engine;
    StartEngine(engine, o);
    const AutoPlayer* player = nullptr;
    if (auto driver = PointerDriver(o, player)) platform::Input::SetSource(std::move(driver));
    Recording recording(o.recordFile);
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
        if (player && player->tally().gaveUp) break;
        engine.Step(kHeadlessFrameTime);
        StopOnFailedLoad();
        ++frame;
    }
    platform::Log::Transcript("run ended after " + std::to_string(frame) + " frames");
    recording.Finish();
    if (!player) return 0;
    PrintSummary(*player, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // Asked for a number of levels and ran out of time before: a failed run.
    return byLevels && player->tally().finished() < *o.levels && !player->tally().gaveUp ? 1 : 0;
}

// The game in a desktop window (mouse = finger, or the built-in player or an input
// script from the first frame on). Returns nullopt when no window can be opened, so
// the caller can fall back to the headless demo.
std::optional<int> RunWindow(const ProgramOptions& o) {
    platform::Engine engine;
    platform::Log::SetTranscript(true);  // what happens in the game, on the terminal too
    platform::DateTime::SetGameClock(o.clock);
    StartEngine(engine, o);
    platform::AudioSystem::OpenDevice();
    const AutoPlayer* player = nullptr;
    std::unique_ptr<platform::InputSource> driver = PointerDriver(o, player);
    // A person closes ads in the window; the built-in player lets them run to their end.
    platform::Services::adOverlay().SetAutoClose(player != nullptr);
    platform::WindowOptions window;
    window.screenshotPath = o.screenshotFile;
    window.screenshotAt = o.screenshotAt;
    std::optional<platform::DataError> failedLoad;
    Recording recording(o.recordFile);
    window.onFrame = [&] {
        if (driver) platform::Input::SetSource(std::move(driver));  // takes over from the window's pointer
        if (player && o.levels && player->tally().finished() >= *o.levels) engine.Quit();
        if (player && player->tally().gaveUp) engine.Quit();
        if (!failedLoad) failedLoad = platform::SceneManager::TakeFailedLoad();
        if (failedLoad) engine.Quit();
    };
    int status = platform::RunWindowed(engine, window);
    recording.Finish();
    if (failedLoad) throw BadInput(failedLoad->what());
    if (status == 2) return std::nullopt;
    return status;
}

// The game itself: in the window, or headless.
int Play(const ProgramOptions& o) {
    if (o.headless) return RunHeadless(o, kDefaultHeadlessSeconds);
    if (HasDisplay() || !o.screenshotFile.empty())
        if (auto status = RunWindow(o)) return *status;
    if (!o.screenshotFile.empty()) throw BadInput("--screenshot: no window could be opened");
    // No window could be opened: play the demo headless instead of failing.
    std::fprintf(stderr, "limbrush: no display, running the headless demo\n");
    return RunHeadless(o, kDemoSeconds);
}

// Progress that could not be saved is never lost quietly: exit status 3.
// The player's own save, or the one named; a demo of the built-in player with no store
// named plays on a throwaway store in memory, so it never changes the player's progress.
void OpenStore(const ProgramOptions& o) {
    const bool named = !o.storePath.empty() || !platform::Settings::GetString("store.path", "").empty();
    if (o.autoplay && !named) {
        platform::ProgressStore::Install(nullptr);
        platform::Log::Dev("autoplay: playing on a throwaway store (name one with --store to keep the progress)");
        return;
    }
    platform::ProgressStore::OpenDefault(o.storePath.empty() ? std::nullopt : std::optional(o.storePath));
}

int SaveProgress(int status) {
    const std::string unsaved = platform::ProgressStore::Save();
    if (unsaved.empty()) return status;
    std::fprintf(stderr, "limbrush: PROGRESS NOT SAVED: %s\n", unsaved.c_str());
    return status ? status : 3;
}

int Run(const ProgramOptions& o) {
    // Development lines go to the run log; on the terminal only when asked for.
    platform::Log::SetQuiet(!o.verbose);
    if (o.version) {
        std::printf("limbrush %s\n", LIMBRUSH_VERSION);
        return 0;
    }
    if (o.storeCommand) {
        const platform::StoreCatalogue catalogue = keys::Catalogue();
        return platform::RunStoreCommand(o.storeArgs, o.storePath, std::cout, std::cerr, &catalogue);
    }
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
    OpenStore(o);
    return SaveProgress(Play(o));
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
