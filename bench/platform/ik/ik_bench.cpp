// The full-body solve of one character with all five effectors pulling.
// Target: <= 20 us a solve, no heap allocation (reported as allocs/frame).
#include "bench/CountingAllocator.h"
#include "platform/ik/FullBodyBipedIK.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace platform {
namespace {

// Places the bone in world space, so the coordinates in FullBodySolve are absolute although the
// bones hang under one another.
Transform* Bone(const char* name, Transform& parent, Vector3 position) {
    Transform& t = GameObject::Create(name, &parent)->transform();
    t.SetPosition(position);
    return &t;
}

// Has no parent, so a target stays put while the solve moves the hero's bones.
Transform* Goal(Vector3 position) {
    Transform& t = GameObject::Create("Goal")->transform();
    t.SetPosition(position);
    return &t;
}

void FullBodySolve(benchmark::State& state) {
    Engine engine;
    GameObject* hero = GameObject::Create("Hero");
    auto* ik = hero->AddComponent<FullBodyBipedIK>();
    BipedReferences& r = ik->references;
    r.root = &hero->transform();
    r.pelvis = Bone("Pelvis", hero->transform(), {0, 1, 0});
    Transform* spine = Bone("Spine", *r.pelvis, {0, 1.3f, 0});
    // Mirrors the limbs in x: side -1 is left and 1 is right, so the hands start at x = -0.8 and
    // 0.8. The small offsets of elbow and knee keep a limb's three joints off a straight line.
    for (float side : {-1.0f, 1.0f}) {
        Transform* upper = Bone("UpperArm", *spine, {0.2f * side, 1.5f, 0});
        Transform* fore = Bone("Forearm", *upper, {0.5f * side, 1.45f, -0.02f});
        Transform* hand = Bone("Hand", *fore, {0.8f * side, 1.5f, 0});
        Transform* thigh = Bone("Thigh", *r.pelvis, {0.1f * side, 0.95f, 0});
        Transform* calf = Bone("Calf", *thigh, {0.1f * side, 0.5f, 0.02f});
        Transform* foot = Bone("Foot", *calf, {0.1f * side, 0.05f, 0});
        (side < 0 ? r.leftUpperArm : r.rightUpperArm) = upper;
        (side < 0 ? r.leftForearm : r.rightForearm) = fore;
        (side < 0 ? r.leftHand : r.rightHand) = hand;
        (side < 0 ? r.leftThigh : r.rightThigh) = thigh;
        (side < 0 ? r.leftCalf : r.rightCalf) = calf;
        (side < 0 ? r.leftFoot : r.rightFoot) = foot;
    }
    Transform* handGoal = Goal({-0.4f, 1.3f, 0.3f});
    ik->solver.bodyEffector = {Goal({0, 0.9f, 0.05f}), 1.0f, 0.0f};
    ik->solver.leftHandEffector = {handGoal, 1.0f, 0.5f};
    ik->solver.rightHandEffector = {Goal({0.45f, 1.6f, 0.3f}), 1.0f, 0.0f};
    // This goal is where the left foot already stands, so it holds the foot in place while the
    // body goal lies 0.1 below the pelvis.
    ik->solver.leftFootEffector = {Goal({-0.1f, 0.05f, 0}), 1.0f, 0.0f};
    ik->solver.rightFootEffector = {Goal({0.15f, 0.1f, 0.1f}), 1.0f, 0.0f};

    ik->Solve();  // warm up
    // Read after the first solve, so whatever that one allocates stays out of allocs/frame.
    long long before = bench::allocations.load();
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60;
        // The height swings between 1.2 and 1.4, once in about 377 solves. The goal stays 0.37 to
        // 0.47 from the shoulder's starting place, within the arm's length of about 0.61.
        handGoal->SetPosition({-0.4f, 1.3f + 0.1f * std::sin(t), 0.3f});  // a dragged limb target
        ik->Solve();
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(double(bench::allocations.load() - before) / double(state.iterations()));
}
BENCHMARK(FullBodySolve)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform

BENCHMARK_MAIN();
