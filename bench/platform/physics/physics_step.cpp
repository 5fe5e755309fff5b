// One physics step of a level-sized scene: 30 dynamic balls resting on a floor
// and 20 trigger volumes over them (every trigger holds a ball, so each step
// reports stays). Measured three ways in one run:
//   plain Bullet  - the same world set-up, shapes and objects on stock Bullet, stepped directly;
//   Bullet layer  - PhysicsWorld: the same plus its trigger overlap test and pair tracking;
//   engine        - the components: sync, step, write-back, pair tracking and callbacks.
// Counters: heap allocations per step (operator new and Bullet's allocator) and,
// for the interleaved run, each one's time, the engine against plain Bullet and
// the component wrapper's own share (engine against the Bullet layer).
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CollisionShapes.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/MonoBehaviour.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

// One total for operator new and Bullet's allocator. It is a plain long, so the counts hold for
// allocations made on a single thread.
long allocations = 0;

// Returns null when malloc fails; operator new turns that into bad_alloc, while Bullet gets the
// null itself.
void* CountedAlloc(size_t size) {
    ++allocations;
    return std::malloc(size);
}

// Kept out of line so the compiler does not pair the replaced operators with malloc/free itself.
[[gnu::noinline]] void Release(void* p) { std::free(p); }

// The initializer runs before main, so Bullet's allocator is swapped before a benchmark builds a
// world. Swapping later could hand a block to a free function that does not match its allocation.
const bool countBullet = [] {
    btAlignedAllocSetCustom(CountedAlloc, Release);
    return true;
}();

}  // namespace

// Zero bytes become one, because malloc(0) may return null and would be taken for a failure. The
// library's array form forwards here, so new[] is counted too.
void* operator new(size_t size) {
    if (void* p = CountedAlloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }

namespace {

using namespace platform;

constexpr int kBalls = 30;
constexpr int kTriggers = 20;
// 500 steps of 0.02 s are 10 s of simulated time for contacts to settle and buffers to grow before
// counting starts.
constexpr int kWarmUp = 500;
constexpr float kStep = 0.02f;

// Six columns 2 apart, then the next row: i = 8 gives x = 2 * 2 - 5 = -1 and z = 1 * 2 - 4 = -2.
// Height 0.5 equals the ball radius, so balls start touching the floor's top at y = 0. Trigger i
// shares the place of ball i, and its half-width of 0.8 stops short of the next ball, whose
// surface is 1.5 away.
btVector3 BallPosition(int i) { return btVector3(btScalar(i % 6) * 2 - 5, 0.5f, btScalar(i / 6) * 2 - 4); }

// What a game behaviour on a trigger does with its callbacks: a little bookkeeping.
class Occupancy : public MonoBehaviour {
public:
    int inside = 0;
    long stays = 0;
    void OnTriggerEnter(Collider&) override { ++inside; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { --inside; }
};

class PlainScene {
public:
    PlainScene() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
        // Leaves out the bounding-box refresh of inactive objects. It works together with
        // AddStatic, which marks the floor and triggers as sleeping.
        world_.setForceUpdateAllAabbs(false);
        world_.setGravity(btVector3(0, -9.81f, 0));
        AddStatic(std::make_unique<btBoxShape>(btVector3(20, 0.5f, 20)), btVector3(0, -0.5f, 0), false);
        for (int i = 0; i < kTriggers; ++i)
            AddStatic(std::make_unique<btBoxShape>(btVector3(0.8f, 1, 0.8f)), BallPosition(i), true);
        for (int i = 0; i < kBalls; ++i) {
            shapes_.push_back(std::make_unique<btSphereShape>(0.5f));
            btVector3 inertia;
            // Without this the inertia would be unset; a ball of mass 1 and radius 0.5 gets 0.4 *
            // 1 * 0.25 = 0.1 about each axis.
            shapes_.back()->calculateLocalInertia(1, inertia);
            auto body = std::make_unique<btRigidBody>(1, nullptr, shapes_.back().get(), inertia);
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), BallPosition(i)));
            // Resting balls could otherwise fall asleep during the warm-up, and the measured steps
            // would skip most of their work.
            body->forceActivationState(DISABLE_DEACTIVATION);
            body->setDamping(0, 0.05f);
            world_.addRigidBody(body.get());
            objects_.push_back(std::move(body));
        }
    }
    // The objects are declared after world_ and so are destroyed before it; they must leave the
    // world first, or it would keep pointers to freed memory.
    ~PlainScene() {
        for (auto& o : objects_) world_.removeCollisionObject(o.get());
    }
    // Zero substeps makes Bullet advance once by exactly kStep. Its default fixed step of 1/60 s
    // does not divide 0.02 s, so the work per call would vary.
    void Step() { world_.stepSimulation(kStep, 0); }

private:
    void AddStatic(std::unique_ptr<btCollisionShape> shape, const btVector3& at, bool trigger) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape.get());
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        // A trigger still produces overlaps, but the solver does not push balls out of it.
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        o->forceActivationState(ISLAND_SLEEPING);
        // Clearing the static bit from the mask keeps static objects from pairing with each other;
        // the trigger boxes reach down to y = -0.5 and would otherwise pair with the floor.
        world_.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        shapes_.push_back(std::move(shape));
        objects_.push_back(std::move(o));
    }

    // Declared ahead of world_, which holds pointers to these four parts, so they are built before
    // it and destroyed after it.
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

// The scene on the engine's Bullet layer, without components.
class LayerScene {
public:
    LayerScene() {
        Add(MakeBoxShape(btVector3(20, 0.5f, 20)), btVector3(0, -0.5f, 0), false);
        for (int i = 0; i < kTriggers; ++i) Add(MakeBoxShape(btVector3(0.8f, 1, 0.8f)), BallPosition(i), true);
        for (int i = 0; i < kBalls; ++i) {
            btCollisionShape& shape = Shape(MakeSphereShape(0.5f));
            btVector3 inertia;
            shape.calculateLocalInertia(1, inertia);
            auto body = std::make_unique<btRigidBody>(1, nullptr, &shape, inertia);
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), BallPosition(i)));
            body->setDamping(0, 0.05f);
            TagObject(*body, 0, i + 1);
            world_.AddBody(*body);
            objects_.push_back(std::move(body));
        }
    }
    void Step() { world_.Step(kStep); }

private:
    btCollisionShape& Shape(std::unique_ptr<btCollisionShape> shape) {
        // The size is read before the push, so the tag is the shape's index in shapes_: 0 for the
        // floor, 1 to 20 for triggers, 21 to 50 for balls.
        TagShape(*shape, int(shapes_.size()), nullptr);
        shapes_.push_back(std::move(shape));
        // The reference outlives later growth of the vector, since only the owning pointers move,
        // not the shapes.
        return *shapes_.back();
    }
    void Add(std::unique_ptr<btCollisionShape> shape, const btVector3& at, bool trigger) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&Shape(std::move(shape)));
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        TagObject(*o, 0, 0);
        world_.AddObject(*o);
        objects_.push_back(std::move(o));
    }

    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    PhysicsWorld world_;  // last: it lets go of the objects before they are freed
};

class EngineScene {
public:
    // The engine_ member is already built when this body runs, so the physics module and the
    // objects have an engine to go into.
    EngineScene() {
        InstallPhysics(engine_);
        GameObject* floor = GameObject::Create("Floor");
        floor->transform().SetPosition(Vector3(0, -0.5f, 0));
        // SetSize takes full sizes, where the Bullet shapes take half extents: 40 by 1 by 40 here
        // is 20, 0.5, 20 there.
        floor->AddComponent<BoxCollider>()->SetSize(Vector3(40, 1, 40));
        for (int i = 0; i < kTriggers; ++i) {
            GameObject* zone = GameObject::Create("Zone");
            zone->transform().SetPosition(FromBullet(BallPosition(i)));
            auto* box = zone->AddComponent<BoxCollider>();
            box->SetSize(Vector3(1.6f, 2, 1.6f));
            box->SetTrigger(true);
            zone->AddComponent<Occupancy>();
        }
        for (int i = 0; i < kBalls; ++i) {
            GameObject* ball = GameObject::Create("Ball");
            ball->transform().SetPosition(FromBullet(BallPosition(i)));
            // Collider and body keep their component defaults, while the other scenes set radius,
            // mass and damping themselves; a changed default would make the comparison uneven.
            ball->AddComponent<SphereCollider>();
            ball->AddComponent<Rigidbody>();
        }
    }
    // Calls the physics step directly, without a whole engine frame. It takes no length, so the
    // times compare only while the engine's fixed step equals kStep.
    void Step() { PhysicsSystem::Get().FixedStep(); }
    size_t events() { return PhysicsSystem::Get().world().contacts().events().size(); }

private:
    static Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
    Engine engine_;
};

// Works with a scene type that has Step(). The allocation count is read after the warm-up, so
// set-up and early growth stay out of allocs_per_step.
template <class Scene>
void RunSteps(benchmark::State& state, Scene& scene) {
    for (int i = 0; i < kWarmUp; ++i) scene.Step();
    const long before = allocations;
    long steps = 0;
    for (auto _ : state) {
        scene.Step();
        ++steps;
    }
    state.counters["allocs_per_step"] = double(allocations - before) / double(steps ? steps : 1);
}

void BM_PlainBulletStep(benchmark::State& state) {
    PlainScene scene;
    RunSteps(state, scene);
}

void BM_BulletLayerStep(benchmark::State& state) {
    LayerScene scene;
    RunSteps(state, scene);
}

void BM_EngineStep(benchmark::State& state) {
    EngineScene scene;
    RunSteps(state, scene);
    // Taken from the last step alone, not averaged over the run.
    state.counters["events_per_step"] = double(scene.events());
}

// The three stepped in turn, each step timed on its own, so drifts in clock
// speed hit all alike.
void BM_WrapperOverhead(benchmark::State& state) {
    PlainScene plain;
    LayerScene layer;
    EngineScene engine;
    for (int i = 0; i < kWarmUp; ++i) {
        plain.Step();
        layer.Step();
        engine.Step();
    }
    using Clock = std::chrono::steady_clock;
    // The braces matter: a duration without an initializer starts with an indeterminate value.
    Clock::duration plainTime{}, layerTime{}, engineTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        plain.Step();
        // Each reading ends one scene's interval and starts the next, so four clock reads time
        // three steps.
        const auto t1 = Clock::now();
        layer.Step();
        const auto t2 = Clock::now();
        engine.Step();
        const auto t3 = Clock::now();
        plainTime += t1 - t0;
        layerTime += t2 - t1;
        engineTime += t3 - t2;
    }
    auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / double(state.iterations());
    };
    state.counters["plain_us"] = us(plainTime);
    state.counters["layer_us"] = us(layerTime);
    state.counters["engine_us"] = us(engineTime);
    // Extra time over plain Bullet: 12 us against 10 us gives (1.2 - 1) * 100 = 20. A negative
    // value means the engine was faster.
    state.counters["engine_vs_plain_pct"] = (us(engineTime) / us(plainTime) - 1.0) * 100.0;
    state.counters["wrapper_pct"] = (us(engineTime) / us(layerTime) - 1.0) * 100.0;
}

BENCHMARK(BM_PlainBulletStep);
BENCHMARK(BM_BulletLayerStep);
BENCHMARK(BM_EngineStep);
// At least two seconds of stepping, so the small differences between the scenes are averaged over
// many steps.
BENCHMARK(BM_WrapperOverhead)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
