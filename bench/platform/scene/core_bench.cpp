// The engine core's hot paths: one frame of 1,000 objects with three updating
// behaviours each, copying a 200-object template, resuming 10,000 waiting
// sequences, and a steady-state mix of all of them. Every frame benchmark
// reports heap allocations per frame (bench/CountingAllocator.h replaces operator new).
#include "bench/CountingAllocator.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Objects.h"
#include "platform/scene/TypeRegistry.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <new>


namespace {

using namespace platform;

// A behaviour with a little per-frame work, as game components have.
class Spinner : public MonoBehaviour {
public:
    float speed = 90.0f;
    float angle = 0.0f;
    float lag = 0.0f;
    Ref<GameObject> target;
    void Update() override { angle += speed * Time::deltaTime; }
    void LateUpdate() override { lag += (angle - lag) * 0.5f; }
    void Tick() { angle = 0; }
};

class Waiter : public MonoBehaviour {};

void RegisterBenchTypes() {
    RegisterSceneTypes(Registry());
    Registry()
        .Type<Spinner>("Spinner")
        .Field("speed", &Spinner::speed)
        .Field("target", &Spinner::target)
        .Method("Tick", &Spinner::Tick);
    Registry().Type<Waiter>("Waiter");
}

void ReportAllocations(benchmark::State& state, long long before, int64_t frames) {
    state.counters["allocs/frame"] = frames ? double(bench::allocations - before) / double(frames) : 0.0;
}

void AddUpdatingObjects(int objects) {
    for (int i = 0; i < objects; ++i) {
        GameObject* go = GameObject::Create("Spinning");
        for (int b = 0; b < 3; ++b) go->AddComponent<Spinner>()->speed = float(b + 1);
    }
}

void BM_FrameOf1000ObjectsWith3Behaviours(benchmark::State& state) {
    RegisterBenchTypes();
    Engine engine;
    AddUpdatingObjects(1000);
    engine.RunFrames(3);  // starts done, lists settled
    long long before = bench::allocations;
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    ReportAllocations(state, before, state.iterations());
}
BENCHMARK(BM_FrameOf1000ObjectsWith3Behaviours)->Unit(benchmark::kMicrosecond);

// A 200-object template: a root with 20 limbs of nested parts (9, then 10 each), a behaviour on each,
// every behaviour referencing another part of the template (remapped in the copy).
GameObject* BuildTemplate() {
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    GameObject* root = GameObject::Create("Root", &shelf->transform());
    root->AddComponent<Spinner>();
    for (int limb = 0; limb < 20; ++limb) {
        Transform* parent = &root->transform();
        for (int part = 0; part < (limb == 0 ? 9 : 10); ++part) {
            GameObject* go = GameObject::Create("Part", parent);
            go->transform().SetLocalPosition({0, 0.1f, 0});
            go->AddComponent<Spinner>()->target = root;
            parent = &go->transform();
        }
    }
    return root;
}

void BM_Instantiate200ObjectTemplate(benchmark::State& state) {
    RegisterBenchTypes();
    Engine engine;
    GameObject* tpl = BuildTemplate();
    int objects = int(tpl->GetComponentsInChildren<Spinner>(true).size());
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        GameObject* copy = Instantiate(*tpl);
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(copy);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        Destroy(copy);
        engine.Step(1.0f / 60.0f);
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_Instantiate200ObjectTemplate)->UseManualTime()->Unit(benchmark::kMicrosecond);

Sequence EveryFrame(int* resumes) {
    while (true) {
        co_await NextFrame{};
        ++*resumes;
    }
}

Sequence EverySecond(int* resumes) {
    while (true) {
        co_await WaitForSeconds{1.0f};
        ++*resumes;
    }
}

void StartSequences(int count, int* resumes, bool everyFrame) {
    const int perOwner = 100;
    for (int i = 0; i < count; i += perOwner) {
        auto* owner = GameObject::Create("Waiting")->AddComponent<Waiter>();
        for (int k = 0; k < perOwner; ++k)
            owner->StartCoroutine(everyFrame ? EveryFrame(resumes) : EverySecond(resumes));
    }
}

void BM_Resume10000Sequences(benchmark::State& state) {
    RegisterBenchTypes();
    Engine engine;
    int resumes = 0;
    StartSequences(10000, &resumes, true);
    engine.RunFrames(3);
    resumes = 0;
    long long before = bench::allocations;
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    ReportAllocations(state, before, state.iterations());
    state.counters["resumes/frame"] = double(resumes) / double(state.iterations());
}
BENCHMARK(BM_Resume10000Sequences)->Unit(benchmark::kMicrosecond);

// Steady state of a level: updating behaviours, sequences waiting on frames and on
// time, a repeating scheduled call, and an object shown and hidden every frame.
void BM_SteadyStateMix(benchmark::State& state) {
    RegisterBenchTypes();
    Engine engine;
    AddUpdatingObjects(300);
    int resumes = 0;
    StartSequences(1000, &resumes, true);
    StartSequences(1000, &resumes, false);
    auto* ticker = GameObject::Create("Ticker")->AddComponent<Spinner>();
    ticker->InvokeRepeating("Tick", 0.0f, 0.05f);
    GameObject* blinking = GameObject::Create("Blink");
    blinking->AddComponent<Spinner>();
    engine.RunFrames(120);
    long long before = bench::allocations;
    for (auto _ : state) {
        blinking->SetActive(!blinking->activeSelf());
        engine.Step(1.0f / 60.0f);
    }
    ReportAllocations(state, before, state.iterations());
}
BENCHMARK(BM_SteadyStateMix)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
