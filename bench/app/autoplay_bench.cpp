// Headless play of levels 1-8 by the built-in player, through the program's own command
// line (`--headless --autoplay --levels 8`, fresh store each time). Counters: game time
// per real time ("speed", the goal is 500 or more), the peak resident memory in MB, and the
// CPU time of the mean and of the busiest frame in ms (no drawing headless; the busiest
// frames are level loads).
#include "app/Program.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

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

void BM_AutoplayChapter(benchmark::State& state) {
    const std::string store =
        (std::filesystem::temp_directory_path() / ("limbrush_bench_" + std::to_string(::getpid()) + ".store")).string();
    double game = 0.0, real = 0.0, busiest = 0.0, frameTime = 0.0;
    long frames = 0;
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
        busiest = std::max(busiest, stats.longestSeconds);
        frameTime += stats.totalSeconds;
        frames += stats.frames;
        std::fflush(stdout);
        ::dup2(saved, STDOUT_FILENO);
        ::close(null);
        ::close(saved);
        if (status != 0) state.SkipWithError("the built-in player did not finish the chapter");
    }
    std::filesystem::remove(store);
    state.counters["speed"] = real > 0.0 ? game / real : 0.0;
    state.counters["peak_MB"] = PeakResidentMegabytes();
    state.counters["busiest_frame_ms"] = busiest * 1e3;
    state.counters["mean_frame_ms"] = frames ? frameTime / double(frames) * 1e3 : 0.0;
}
BENCHMARK(BM_AutoplayChapter)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
