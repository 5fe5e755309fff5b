// The heaviest frames of the ball-sport levels, headless: bowling while its ball rolls and
// its pins fall for real, the fire brigade while the water sprays (its particles cast
// against the fires), each played to its win by the built-in player from a store that
// asks for it, beside a normal level (level 1, all its play) played the same way in the
// same run. Counters per level: the busiest of those frames (ms, the best of five runs
// frame by frame; the goal is under 1 ms), that frame as a ratio to the normal level's
// busiest, and the heap allocations of those frames: the median per frame (the goal is
// 0) and the share of frames with none (bench/CountingAllocator.h counts them).
#include "bench/CountingAllocator.h"

#include "app/Program.h"
#include "meta/BowlingBall.h"
#include "meta/WaterCannon.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kNormal = -1, kBowling = 20, kFireBrigade = 21;  // "MetaLevel"
constexpr float kSettle = 1.0f;  // seconds after the main scene came in before frames count

using Heavy = bool (*)();

bool BallRolling() {
    const game::BowlingBall* ball = game::BowlingBall::Instance();
    return ball && ball->isMoving;
}

bool WaterSpraying() {
    const game::WaterCannon* cannon = game::WaterCannon::Instance();
    return cannon && cannon->canShoot && cannon->waterLaser && cannon->waterLaser->activeInHierarchy();
}

struct LevelRun {
    std::vector<float> frameSeconds;       // the best of the runs, frame by frame
    std::vector<long long> allocations;    // each counted frame's allocations (last run)
    std::vector<int64_t> counted;          // the frames counted (their numbers)
};

struct Sample {
    int64_t frame;
    long long allocations;
};

int RunQuietly(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    const int status = game::RunProgram(int(argv.size()), argv.data());
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(null);
    ::close(saved);
    return status;
}

// One level to its end panel from a store that asks for it (`metaLevel`, or a normal level),
// counting the frames `heavy` picks (all frames of the play when none).
bool PlayOnce(int metaLevel, Heavy heavy, LevelRun& out) {
    const std::string store =
        (std::filesystem::temp_directory_path() / ("limbrush_meta_bench_" + std::to_string(::getpid()) + ".store"))
            .string();
    std::filesystem::remove(store);
    RunQuietly({"limbrush", "store", "set", "Player", "0", "--store", store});
    RunQuietly({"limbrush", "store", "set", "bonuslevel", "1", "--store", store});
    if (metaLevel != kNormal) RunQuietly({"limbrush", "store", "set", "MetaLevel", std::to_string(metaLevel), "--store", store});
    std::vector<Sample> samples;
    samples.reserve(1 << 16);
    int hook = -1;
    int64_t settled = 0;
    platform::EventToken loaded = platform::SceneManager::sceneLoaded().Add([&](platform::Scene scene) {
        if (scene.name() != "MainMenu" || hook != -1) return;
        settled = platform::Time::frameCount + int64_t(kSettle * 60.0f);
        hook = platform::Engine::Current().AddPhaseHook(platform::Phase::EndFrame, 1000, [&] {
            const int64_t frame = platform::Time::frameCount;
            if (frame < settled || (heavy && !heavy()) || samples.size() == samples.capacity()) return;
            samples.push_back({frame, bench::allocations.load()});
        });
    });
    const int status = RunQuietly({"limbrush", "--headless", "--autoplay", "--levels", "1", "--seed", "7", "--scene",
                                   "MainMenu", "--store", store});
    platform::SceneManager::sceneLoaded().Remove(loaded);
    std::filesystem::remove(store);
    const std::vector<float>& frames = platform::Engine::frameStats().frameSeconds;
    if (out.frameSeconds.empty()) out.frameSeconds = frames;
    for (size_t i = 0; i < std::min(frames.size(), out.frameSeconds.size()); ++i)
        out.frameSeconds[i] = std::min(out.frameSeconds[i], frames[i]);
    out.allocations.clear();
    out.counted.clear();
    for (size_t i = 0; i < samples.size(); ++i) {
        out.counted.push_back(samples[i].frame);
        // A frame's allocations: from the end of the frame before it, when that one was counted too.
        if (i > 0 && samples[i - 1].frame + 1 == samples[i].frame)
            out.allocations.push_back(samples[i].allocations - samples[i - 1].allocations);
    }
    return status == 0;
}

float BusiestPlay(const LevelRun& run) {
    float busiest = 0.0f;
    for (const int64_t frame : run.counted)
        if (frame >= 1 && size_t(frame) <= run.frameSeconds.size()) busiest = std::max(busiest, run.frameSeconds[size_t(frame - 1)]);
    return busiest;
}

void Report(benchmark::State& state, const std::string& name, const LevelRun& run, float normal) {
    std::vector<long long> a = run.allocations;
    std::sort(a.begin(), a.end());
    const double none = a.empty() ? 0.0 : double(std::count(a.begin(), a.end(), 0)) / double(a.size());
    const float busiest = BusiestPlay(run);
    state.counters[name + "_busiest_ms"] = busiest * 1e3;
    state.counters[name + "_vs_normal"] = normal > 0.0f ? busiest / normal : 0.0;
    state.counters[name + "_median_allocs"] = a.empty() ? 0.0 : double(a[a.size() / 2]);
    state.counters[name + "_alloc_free_share"] = none;
}

void BM_MetaLevelFrames(benchmark::State& state) {
    LevelRun normal, bowling, fire;
    platform::Engine::RecordFrameTimes(true);
    for (auto _ : state) {
        bool ok = PlayOnce(kNormal, nullptr, normal);
        ok = PlayOnce(kBowling, BallRolling, bowling) && ok;
        ok = PlayOnce(kFireBrigade, WaterSpraying, fire) && ok;
        if (!ok) state.SkipWithError("the built-in player did not finish a level");
    }
    platform::Engine::RecordFrameTimes(false);
    const float base = BusiestPlay(normal);
    Report(state, "normal", normal, base);
    Report(state, "bowling", bowling, base);
    Report(state, "firebrigade", fire, base);
}
BENCHMARK(BM_MetaLevelFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
