// One character animator per frame: 10 bones with position and rotation curves,
// a looping clip with events, a transition now and then. Target: <= 5 us a frame,
// no heap allocation in steady state (reported as allocs/frame).
#include "bench/CountingAllocator.h"
#include "platform/animation/AnimationJson.h"
#include "platform/animation/AnimationModule.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/TypeRegistry.h"

#include <benchmark/benchmark.h>

namespace platform {
namespace {

// Receives the clips' "Step" events; count is the running total behind the "events" counter.
class Steps : public MonoBehaviour {
public:
    void Step(int) { ++count; }
    int count = 0;
};

// Builds the clip as JSON and reads it through AnimationJson: 20 curves, a rotation and a position
// for each of 10 bones. Event times are fractions of the length, so a 0.5 s clip fires Step at
// 0.05 s and 0.3 s.
std::shared_ptr<AnimationClip> TenBoneClip(bool loop, float length) {
    nlohmann::json clip = {{"length", length}, {"loop", loop}, {"curves", nlohmann::json::array()}};
    std::string path;
    for (int i = 0; i < 10; ++i) {
        // The path grows by one name per pass ("Bone0", then "Bone0/Bone1"), so it matches only
        // while AnimatorFrame nests equally named bones as one chain under the hero.
        path += (i ? "/" : "") + std::string("Bone") + std::to_string(i);
        clip["curves"].push_back({{"path", path},
                                  {"property", "localRotation"},
                                  {"interpolation", "smooth"},
                                  {"keys",
                                   {{{"time", 0}, {"value", {0, 0, 0}}},
                                    {{"time", length / 2}, {"value", {10, 20, 5}}},
                                    {{"time", length}, {"value", {0, 0, 0}}}}}});
        clip["curves"].push_back(
            {{"path", path},
             {"property", "localPosition"},
             {"keys", {{{"time", 0}, {"value", {0, 0.1, 0}}}, {{"time", length}, {"value", {0, 0.12, 0}}}}}});
    }
    clip["events"] = {{{"time", 0.1 * length}, {"function", "Step"}, {"arg", 1}},
                      {{"time", 0.6 * length}, {"function", "Step"}, {"arg", 2}}};
    return std::make_shared<AnimationClip>(AnimationJson::ReadClip(clip, "clips/bench"));
}

void AnimatorFrame(benchmark::State& state) {
    // The benchmark library may call this function several times with growing iteration counts;
    // the static limits the registration to the first call.
    static bool registered = [] {
        Registry().Type<Steps>("Steps").Method("Step", &Steps::Step);
        return true;
    }();
    (void)registered;
    Engine engine;
    GameObject* hero = GameObject::Create("Hero");
    Transform* parent = &hero->transform();
    for (int i = 0; i < 10; ++i) parent = &GameObject::Create("Bone" + std::to_string(i), parent)->transform();
    auto* steps = hero->AddComponent<Steps>();
    auto* animator = hero->AddComponent<Animator>();

    auto run = TenBoneClip(true, 0.5f), punch = TenBoneClip(false, 1.0f);
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"Action", AnimatorParameterType::Int});
    AnimatorLayer base{"Base", 1.0f, 0, {{"Run", run, 1.0f, -1, true, {}}, {"Punch", punch, 1.0f, -1, false, {}}}, {}};
    // Transitions name states by index: 0 is Run, 1 is Punch. This one enters Punch when parameter
    // 0, Action, equals 1.
    base.anyStateTransitions.push_back({1, {{0, ConditionMode::Equals, 1}}, false, 1.0f, 0.1f});
    // With no condition, the way back to Run does not look at Action. Both transitions must be
    // added before push_back copies the layer.
    base.states[1].transitions.push_back({0, {}, true, 1.0f, 0.1f});
    controller->layers.push_back(base);
    animator->SetController(controller);

    const float dt = 1.0f / 60;
    int frame = 0;
    for (int i = 0; i < 120; ++i) animator->Evaluate(dt);  // warm up: every buffer at its size
    long long before = bench::allocations.load();
    for (auto _ : state) {
        // Action flips every 90 frames (1.5 s): 0 for frames 0 to 89, 1 for 90 to 179, then 0
        // again, which puts transitions into the measured work.
        animator->SetInteger("Action", (frame++ / 90) % 2);
        animator->Evaluate(dt);
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(double(bench::allocations.load() - before) / double(state.iterations()));
    // A raw total that includes the warm-up's events, so it grows with the iteration count.
    state.counters["events"] = benchmark::Counter(steps->count);
}
BENCHMARK(AnimatorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform

BENCHMARK_MAIN();
