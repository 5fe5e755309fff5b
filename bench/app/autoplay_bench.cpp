// Headless play of levels 1-8 by the built-in player, through the program's own command
// line (`--headless --autoplay --levels 8`, fresh store each time). Counters: game time
// per real time ("speed", the goal is 500 or more) and the peak resident memory in MB.
#include "app/Program.h"
#include "platform/core/Time.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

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
    double game = 0.0, real = 0.0;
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
        std::fflush(stdout);
        ::dup2(saved, STDOUT_FILENO);
        ::close(null);
        ::close(saved);
        if (status != 0) state.SkipWithError("the built-in player did not finish the chapter");
    }
    std::filesystem::remove(store);
    state.counters["speed"] = real > 0.0 ? game / real : 0.0;
    state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_AutoplayChapter)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
