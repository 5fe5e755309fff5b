// Progress-store latency: one committed write on the SQLite store, and one read
// (served from memory) through the game's facade.
#include "platform/core/Log.h"
#include "platform/device/ProgressStore.h"
#include "platform/device/SqliteStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "limbrush-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// A store holding keys like a played-through save: about a hundred of them.
void FillLikeASave(platform::StoreBackend& store) {
    for (int i = 0; i < 100; ++i) store.SetInt("Player_Unlock_" + std::to_string(i), 1);
    store.SetInt("Money", 12345);
    store.SetString("TIMER_KEY", "3/7/2026 4:05:09 PM");
}

void BM_StoreWrite(benchmark::State& state) {
    const std::string folder = BenchFolder();
    {
        platform::SqliteStore store(folder + "/progress.db");
        FillLikeASave(store);
        int value = 0;
        for (auto _ : state) store.SetInt("Money", ++value);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond);

void BM_StoreRead(benchmark::State& state) {
    const std::string folder = BenchFolder();
    platform::ProgressStore::OpenDefault(folder + "/progress.db");
    FillLikeASave(platform::ProgressStore::Backend());
    for (auto _ : state) benchmark::DoNotOptimize(platform::ProgressStore::GetInt("Money"));
    platform::ProgressStore::Install(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreRead)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
