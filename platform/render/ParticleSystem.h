#pragma once
// A pool of simple particles: emitted over time and in bursts from a sphere
// or a cone, moved by their velocity and gravity in game time, drawn as
// camera-facing quads with the material's texture (a soft dot without one).
// Game code may read the live particles, change them and write them back.
//
// Collisions: when `collisionEnabled` and a collision query is installed (the
// program wires it to the physics ray cast), a particle whose step crosses an
// object dies there, and once per step for each object hit the system raises
// `onParticleCollision` and sends "OnParticleCollision" (with that object) to
// the components of its own object.
#include "platform/render/Particle.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Event.h"

#include <functional>
#include <vector>

namespace platform {

class GameObject;

enum class ParticleShape { Sphere, Cone };
enum class SimulationSpace { Local, World };

class ParticleSystem : public Renderer {
public:
    // Main module.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    MinMaxFloat startLifetime{5.0f};
    MinMaxFloat startSpeed{5.0f};
    MinMaxFloat startSize{1.0f};
    Color startColor = Color::white;
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // Emission.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // Shape: a sphere of `shapeRadius`, or a cone opening `shapeAngle` degrees
    // around the object's forward axis from a disc of `shapeRadius`.
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f;
    float shapeRadius = 1.0f;
    // Collision.
    bool collisionEnabled = false;
    Event<GameObject&> onParticleCollision;

    // The object first hit on the way from one world point to another, if any.
    using CollisionQuery = std::function<GameObject*(const Vector3& from, const Vector3& to)>;
    static void SetCollisionQuery(CollisionQuery query);

    void Play();
    // Stops emitting; the live particles run out unless `clear` removes them.
    void Stop() { Stop(false); }
    void Stop(bool clear);
    void Clear();
    // Emits `count` particles at once (even while stopped).
    void Emit(int count);
    // Playing from Play() until Stop(), or until a non-looping system has
    // emitted its cycle and its last particle died.
    bool isPlaying() const { return playing_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return int(particles_.size()); }
    float time() const { return time_; }

    // Copies up to `size` live particles into `buffer`; returns how many.
    int GetParticles(Particle* buffer, int size) const;
    // Fills `out` (resized to the live count) with the live particles.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles by the first `count` of `buffer`; particles
    // with no remaining lifetime are dropped.
    void SetParticles(const Particle* buffer, int count);
    void SetParticles(const std::vector<Particle>& particles) { SetParticles(particles.data(), int(particles.size())); }

    // Advances the system by `dt` seconds of game time.
    void Simulate(float dt);
    // Advances every enabled system (the engine's animation phase).
    static void SimulateAll(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Collect(RenderContext& context) const override;

private:
    void EmitOne();
    // Rate and bursts owed for the cycle time from `from` to `to`.
    void EmitForStep(float from, float to, float dt);
    void Move(float dt);
    void Collide();
    Vector3 ToWorld(const Vector3& p) const;

    // Grows to the largest live count once; steady frames reuse it.
    std::vector<Particle> particles_;
    bool listed_ = false;  // in the list SimulateAll walks
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;             // into the current cycle
    float emissionCarry_ = 0.0f;    // fractional particles owed by the rate
    std::vector<Vector3> stepStart_;   // reused each step for collisions
    std::vector<GameObject*> hitThisStep_;
};

}  // namespace platform
