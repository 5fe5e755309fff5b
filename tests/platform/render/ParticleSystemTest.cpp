/*
 * Steps a ParticleSystem by hand and checks how it emits, ages, loops, stops, collides and lets
 * its particles be rewritten. The fixture hands each test a stopped, empty system with no emission
 * rate and lifetimes of 100 seconds, so particles appear when a test asks for them and outlast the
 * run unless it shortens their life. Tests set fields, start with Play or Emit, advance with Run
 * or Simulate, then read counts or copies of the particles. The last test leaves the stepping to
 * the engine's frames instead.
 */
#include "platform/core/Time.h"
#include "platform/math/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/scene/Engine.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/TypeRegistry.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes random emission repeat from run to run.
        Random::InitState(7);
        ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        // A system added to an active object starts playing by itself, so it is stopped and
        // cleared before the settings change.
        ps->Stop(true);
        ps->rateOverTime = 0.0f;
        ps->startLifetime = 100.0f;
    }
    // The query is static and may hold a lambda that refers to a finished test's locals, so it
    // must not outlive the test.
    void TearDown() override { ParticleSystem::SetCollisionQuery(nullptr); }

    // The small slack keeps rounding in the summed time from adding a step: Run(0.4f) makes four
    // steps of 0.1, not five.
    void Run(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) ps->Simulate(step);
    }

    Engine engine;
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, PlaysOnEnableWhenAsked) {
    auto* go = GameObject::Create("confetti");
    // Kept inactive while it is set up, so that the burst is in place when enabling starts
    // playback.
    go->SetActive(false);
    auto* confetti = go->AddComponent<ParticleSystem>();
    confetti->bursts = {{0.0f, 30}};
    EXPECT_FALSE(confetti->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(confetti->isPlaying());
    EXPECT_EQ(confetti->particleCount(), 30);
}

TEST_F(ParticleSystemTest, RateAndBurstsEmitOnSchedule) {
    ps->rateOverTime = 10.0f;
    ps->bursts = {{0.0f, 5}, {0.45f, 7}};
    ps->Play();
    // The burst at time 0 fires within Play, before any step.
    EXPECT_EQ(ps->particleCount(), 5);
    Run(0.4f);
    EXPECT_EQ(ps->particleCount(), 5 + 4);
    Run(0.6f);
    // After one second: 5 at the start, 7 from the burst at 0.45 and 10 from the rate.
    EXPECT_EQ(ps->particleCount(), 5 + 7 + 10);
}

TEST_F(ParticleSystemTest, LoopingReplaysBurstsEveryCycle) {
    ps->duration = 1.0f;
    ps->bursts = {{0.0f, 3}};
    ps->Play();
    // Cycles begin at 0, 1 and 2 seconds, giving 3 x 3 particles; the extra 0.05 carries the run
    // past the third start.
    Run(2.05f, 0.05f);
    EXPECT_EQ(ps->particleCount(), 9);
}

TEST_F(ParticleSystemTest, ParticlesFallAndDieAtTheEndOfTheirLifetime) {
    ps->startLifetime = 1.0f;
    ps->startSpeed = 0.0f;
    ps->gravityModifier = 1.0f;
    ps->Emit(5);
    Run(0.5f);
    std::vector<Particle> live;
    ASSERT_EQ(ps->GetParticles(live), 5);
    // Half a second of gravity: 9.81 x 0.5 = 4.905 downwards.
    EXPECT_NEAR(live[0].velocity.y, -4.905f, 1e-3f);
    EXPECT_NEAR(live[0].remainingLifetime, 0.5f, 1e-4f);
    Run(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndOptionallyClears) {
    ps->rateOverTime = 20.0f;
    ps->Play();
    Run(0.5f);
    int before = ps->particleCount();
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    // With lifetimes of 100 seconds nothing dies here, so an unchanged count means nothing was
    // emitted.
    Run(0.5f);
    EXPECT_EQ(ps->particleCount(), before);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, OneShotSystemStopsOnceItsLastParticleDies) {
    ps->loop = false;
    ps->duration = 1.0f;
    ps->rateOverTime = 10.0f;
    ps->startLifetime = 0.5f;
    ps->Play();
    // Emission ends at 1.0, but particles born just before that live until about 1.5, so the
    // system still counts as playing at 1.2.
    Run(1.2f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    Run(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, LiveParticlesCanBeRewritten) {
    ps->maxParticles = 4;
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 4);
    Particle buffer[8];
    ASSERT_EQ(ps->GetParticles(buffer, 8), 4);
    buffer[0].position = Vector3(1, 2, 3);
    buffer[1].startColor.a = 0.25f;
    buffer[2].remainingLifetime = 0.0f;  // written back dead: dropped
    ps->SetParticles(buffer, 4);

    Particle after[8];
    // The dropped particle was third, so the first two keep their indices.
    ASSERT_EQ(ps->GetParticles(after, 8), 3);
    EXPECT_TRUE(after[0].position == Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(after[1].startColor.a, 0.25f);
}

struct ParticleHitProbe : MonoBehaviour {
    std::vector<std::string> hits;
    void OnParticleCollision(Ref<GameObject> other) { hits.push_back(other ? other->name : "?"); }
};

TEST_F(ParticleSystemTest, CollisionsReportEachObjectOncePerStepAndKillTheParticle) {
    // Registration ties the method to its name, so the hit can be delivered to a component type
    // the particle system doesn't know.
    Registry().Type<ParticleHitProbe>("ParticleHitProbe")
        .Method<Ref<GameObject>>("OnParticleCollision", &ParticleHitProbe::OnParticleCollision);
    auto* probe = ps->gameObject().AddComponent<ParticleHitProbe>();
    GameObject* wall = GameObject::Create("Fire");
    // Acts as a wall at z = 1. The test includes 1 only at the end of the step, so a particle that
    // lands exactly there isn't counted again on its next step.
    ParticleSystem::SetCollisionQuery([&](const Vector3& from, const Vector3& to) -> GameObject* {
        return from.z < 1.0f && to.z >= 1.0f ? wall : nullptr;
    });
    int events = 0;
    // A wrong object adds 100, so the total can't come to 1 by mistake.
    ps->onParticleCollision.Add([&](GameObject& hit) { events += &hit == wall ? 1 : 100; });
    ps->simulationSpace = SimulationSpace::World;
    // No spread and no radius put all three particles on one path, so they reach the wall in the
    // same step.
    ps->shapeAngle = 0.0f;
    ps->shapeRadius = 0.0f;
    ps->startSpeed = 10.0f;
    ps->Emit(3);

    ps->Simulate(0.05f);  // to z = 0.5: nothing yet
    EXPECT_EQ(events, 0);
    ps->collisionEnabled = true;
    ps->Simulate(0.05f);  // all three cross z = 1 in this step
    // Three particles hit, but the same object is reported once per step.
    EXPECT_EQ(events, 1);
    ASSERT_EQ(probe->hits.size(), 1u);
    EXPECT_EQ(probe->hits[0], "Fire");
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EngineAdvancesParticlesInGameTime) {
    InstallRender(engine);
    ps->startSpeed = 1.0f;
    ps->Emit(1);
    Time::timeScale = 0.0f;
    engine.RunFrames(10);
    std::vector<Particle> live;
    ps->GetParticles(live);
    EXPECT_FLOAT_EQ(live[0].remainingLifetime, 100.0f);
    Time::timeScale = 1.0f;
    engine.RunFrames(30);
    ps->GetParticles(live);
    // Thirty frames age the particle by half a second; the ten frames at time scale 0 added
    // nothing.
    EXPECT_NEAR(live[0].remainingLifetime, 99.5f, 1e-3f);
}

}  // namespace
}  // namespace platform
