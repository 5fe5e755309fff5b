// 1,000 running tweens advanced for one frame: moves, scales, floats and
// sequences of rotations (each sequence and its rotation count as two), looping forever. Target: <= 100 us a frame, no
// heap allocation in steady state (reported as allocs/frame).
#include "bench/CountingAllocator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace platform {
namespace {

void ThousandTweens(benchmark::State& state) {
    Engine engine;
    TweenManager::Instance().Clear();
    std::vector<float> values(200, 0.0f);
    for (int i = 0; i < 200; ++i) {
        Transform& t = GameObject::Create("Thing")->transform();
        float d = 0.5f + 0.01f * i;
        Tweens::Move(t, {1, 2, 3}, d).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        Tweens::Scale(t, 2.0f, d).SetLoops(-1, LoopType::Restart).SetEase(Ease::OutBack);
        Tweens::Float([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1.0f, d)
            .SetLoops(-1, LoopType::Incremental);
        Tweens::NewSequence()
            .Append(Tweens::LocalRotate(t, {0, 90, 0}, d))
            .AppendInterval(0.1f)
            .SetLoops(-1, LoopType::Restart);
    }
    TweenManager& manager = TweenManager::Instance();
    for (int i = 0; i < 120; ++i) manager.Update(1.0f / 60, 1.0f / 60);
    long long before = bench::allocations.load();
    for (auto _ : state) manager.Update(1.0f / 60, 1.0f / 60);
    state.counters["allocs/frame"] =
        benchmark::Counter(double(bench::allocations.load() - before) / double(state.iterations()));
    state.counters["tweens"] = benchmark::Counter(manager.ActiveCount() + 200);  // 200 nested in sequences
    manager.Clear();
}
BENCHMARK(ThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform

BENCHMARK_MAIN();
