// Headless play of levels 1-8 by the built-in player, through the program's own command
// line (`--headless --autoplay --levels 8`, fresh store each time). Counters: game time
// per real time ("speed", the goal is 500 or more), the peak resident memory in MB, the mean
// frame time, and the busiest frame (its time and number) overall and of the levels' play
// after the main scene came in, each frame taken at its best of the five runs (no drawing
// headless); and the longest wait of a frame for the scene-loading worker, which is not
// counted as frame time (headless frames run far faster than real time, so the start-up
// load may wait for it where a window never would).
#include "app/Program.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// The frame time at each frame index, the best of the runs: the runs are frame-for-frame the
// same, so a frame the system preempted in one run is measured by another.
void KeepBestFrames(std::vector<float>& best, const std::vector<float>& run) {
    if (best.empty()) best = run;
    for (size_t i = 0; i < std::min(best.size(), run.size()); ++i) best[i] = std::min(best[i], run[i]);
}

void BM_AutoplayChapter(benchmark::State& state) {
    const std::string store =
        (std::filesystem::temp_directory_path() / ("limbrush_bench_" + std::to_string(::getpid()) + ".store")).string();
    double game = 0.0, real = 0.0, frameTime = 0.0, wait = 0.0;
    long frames = 0;
    std::vector<float> best;
    int64_t mainSceneFrame = 0;  // the frame the main scene came in: the levels are played after it
    platform::EventToken loaded = platform::SceneManager::sceneLoaded().Add([&](platform::Scene scene) {
        if (scene.name() == "MainMenu" && !mainSceneFrame) mainSceneFrame = platform::Time::frameCount;
    });
    platform::Engine::RecordFrameTimes(true);
    for (auto _ : state) {
        std::filesystem::remove(store);
        std::vector<std::string> args = {"limbrush", "--headless", "--autoplay", "--levels", "8", "--store", store};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        // The run's own printing goes to /dev/null; the benchmark's report keeps standard output.
        std::fflush(stdout);
        const int saved = ::dup(STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        const auto start = std::chrono::steady_clock::now();
        const int status = game::RunProgram(int(argv.size()), argv.data());
        real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game += platform::Time::time;
        const auto& stats = platform::Engine::frameStats();
        KeepBestFrames(best, stats.frameSeconds);
        wait = std::max(wait, stats.longestWaitSeconds);
        frameTime += stats.totalSeconds;
        frames += stats.frames;
        std::fflush(stdout);
        ::dup2(saved, STDOUT_FILENO);
        ::close(null);
        ::close(saved);
        if (status != 0) state.SkipWithError("the built-in player did not finish the chapter");
    }
    platform::Engine::RecordFrameTimes(false);
    platform::SceneManager::sceneLoaded().Remove(loaded);
    std::filesystem::remove(store);
    const auto busiest = std::max_element(best.begin(), best.end());
    const size_t levelsFrom = std::min(best.size(), size_t(std::max<int64_t>(mainSceneFrame, 0)));
    const auto busiestPlay = std::max_element(best.begin() + long(levelsFrom), best.end());
    state.counters["speed"] = real > 0.0 ? game / real : 0.0;
    state.counters["peak_MB"] = PeakResidentMegabytes();
    state.counters["mean_frame_ms"] = frames ? frameTime / double(frames) * 1e3 : 0.0;
    state.counters["busiest_frame_ms"] = busiest == best.end() ? 0.0 : *busiest * 1e3;
    state.counters["busiest_frame_no"] = busiest == best.end() ? 0.0 : double(busiest - best.begin() + 1);
    state.counters["busiest_play_frame_ms"] = busiestPlay == best.end() ? 0.0 : *busiestPlay * 1e3;
    state.counters["longest_wait_ms"] = wait * 1e3;
}
BENCHMARK(BM_AutoplayChapter)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
