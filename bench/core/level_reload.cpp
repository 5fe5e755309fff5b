// The in-place reload of the real main scene: the level controller destroys the level
// and the character and creates both again (as every restart, claim and switch does),
// then one frame runs so the destroyed objects are freed. Goal: at most 5 ms.
#include "app/EngineSetup.h"
#include "character/CharacterTypes.h"
#include "core/IKControll.h"
#include "core/LevelPlayTypes.h"
#include "platform/core/Log.h"
#include "platform/device/ProgressStore.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double kGoalSeconds = 0.005;

void ReloadLevelInPlace(benchmark::State& state) {
    game::RegisterAllTypes();
    game::RegisterCharacterTypes(platform::Registry());
    game::RegisterLevelPlayTypes(platform::Registry());
    platform::Log::SetQuiet(true);
    platform::ProgressStore::Install(nullptr);
    platform::Engine engine;
    game::InstallModules(engine);
    platform::SceneManager::SetBuildScenes({"Splash", "MainMenu"}, "Splash");
    platform::SceneManager::LoadSceneNow("MainMenu");
    engine.RunFrames(2);
    game::IKControll& controller = *game::IKControll::instance;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        controller.SwitchCharacterAndRestart();
        engine.Step(1.0f / 60.0f);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Time of one reload as a share of the goal (1 = exactly 5 ms).
    state.counters["of_goal"] = seconds / double(state.iterations()) / kGoalSeconds;
}
BENCHMARK(ReloadLevelInPlace)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
