/*
 * Runs the particle pool on the CPU: emits, moves, ages and collides particles, then turns them
 * into camera-facing quads. Enabled systems sit in a shared list that SimulateAll steps through; a
 * step moves the old particles, collides them, drops the dead ones and only then emits new ones.
 * Positions stay in the chosen simulation space and pass through ToWorld when a collision or a
 * quad needs world points. The cycle clock and the fractional emission carry persist between
 * steps.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/RunLocal.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kGravity = -9.81f;
// Made once: spraying frames hit something nearly every step and send no allocation with it.
const std::string kCollisionMessage = "OnParticleCollision";

std::vector<ParticleSystem*>& LiveSystems() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

ParticleSystem::CollisionQuery& Query() {
    static ParticleSystem::CollisionQuery query;
    return query;
}

// Each run installs its own collision query.
RunResetHook forgetQuery{[] { ParticleSystem::SetCollisionQuery(nullptr); }};

}  // namespace

void ParticleSystem::SetCollisionQuery(CollisionQuery query) { Query() = std::move(query); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    LiveSystems().push_back(this);
    listed_ = true;
    if (playOnAwake) {
        Clear();
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Particles, clock and flags stay as they are, so without playOnAwake the system resumes from
    // there when enabled again.
    std::erase(LiveSystems(), this);
    listed_ = false;
}

void ParticleSystem::Play() {
    // A system that is already emitting keeps its clock and carry, so calling Play again does not
    // restart the cycle.
    if (!emitting_) {
        time_ = 0.0f;
        emissionCarry_ = 0.0f;
        // The window (-1, 0] catches bursts at time 0, which a step starting at 0 leaves out.
        EmitForStep(-1.0f, 0.0f, 0.0f);  // bursts at time 0
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

Vector3 ParticleSystem::ToWorld(const Vector3& p) const {
    return simulationSpace == SimulationSpace::World ? p : transform().TransformPoint(p);
}

void ParticleSystem::EmitOne() {
    // With a full pool the particle is dropped, not postponed: EmitForStep has already taken it
    // off the carry.
    if (int(particles_.size()) >= maxParticles) return;
    Vector3 position, direction;
    if (shape == ParticleShape::Sphere) {
        direction = Random::onUnitSphere();
        position = direction * (shapeRadius * Random::value());
    } else {
        // One disc point sets both start and tilt, so particles at the rim lean furthest: at 45
        // degrees the spread is 1, and disc (1, 0) gives direction (1, 0, 1) before normalizing.
        // The clamp stays below 90 degrees, where the tangent runs off to infinity.
        Vector2 disc = Random::insideUnitCircle();
        float spread = std::tan(Mathf::Clamp(shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
        direction = Vector3(disc.x * spread, disc.y * spread, 1.0f).normalized();
        position = Vector3(disc.x * shapeRadius, disc.y * shapeRadius, 0.0f);
    }
    Particle p;
    p.velocity = direction * startSpeed.Sample();
    p.position = position;
    if (simulationSpace == SimulationSpace::World) {
        p.position = transform().TransformPoint(position);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    p.startLifetime = p.remainingLifetime = std::max(startLifetime.Sample(), 1e-4f);
    p.startSize = startSize.Sample();
    p.startColor = startColor;
    particles_.push_back(p);
}

void ParticleSystem::EmitForStep(float from, float to, float dt) {
    // The start is excluded and the end included, so a burst on the border of two steps fires
    // once.
    for (const ParticleBurst& b : bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
    // At rate 10 and dt 0.016 each step adds 0.16; the seventh reaches 1.12, emits one particle
    // and keeps 0.12.
    emissionCarry_ += rateOverTime * dt;
    int owed = int(emissionCarry_);
    emissionCarry_ -= float(owed);
    Emit(owed);
}

void ParticleSystem::Move(float dt) {
    Vector3 gravity(0.0f, kGravity * gravityModifier * dt, 0.0f);
    // Gravity is a world direction, while local velocities need it in the object's axes.
    if (simulationSpace == SimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.velocity += gravity;
        p.position += p.velocity * dt;
        p.remainingLifetime -= dt;
    }
}

void ParticleSystem::Collide() {
    hitThisStep_.clear();
    const CollisionQuery& query = Query();
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        if (p.remainingLifetime <= 0.0f) continue;
        // Move neither adds nor removes particles, so index i in stepStart_ is still the same
        // particle.
        GameObject* hit = query(ToWorld(stepStart_[i]), ToWorld(p.position));
        if (hit == nullptr) continue;
        p.remainingLifetime = 0.0f;
        if (std::find(hitThisStep_.begin(), hitThisStep_.end(), hit) == hitThisStep_.end()) hitThisStep_.push_back(hit);
    }
    // Handlers run after the particle loop, so they may emit or clear without upsetting it.
    for (GameObject* hit : hitThisStep_) {
        Ref<GameObject> target(hit);
        if (!target) continue;
        onParticleCollision.Invoke(*hit);
        gameObject().SendMessage(kCollisionMessage, MethodArg(Ref<Object>(hit)));
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    bool colliding = collisionEnabled && Query();
    if (colliding) {
        stepStart_.clear();
        for (const Particle& p : particles_) stepStart_.push_back(p.position);
    }
    Move(dt);
    if (colliding) Collide();
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (emitting_) {
        float from = time_;
        time_ += dt;
        // With duration 5, time 4.9 and dt 0.2 this covers bursts in (4.9, 5]; the looping call
        // below then covers the new cycle up to 0.1, with dt 0 so that the rate is not counted
        // twice.
        EmitForStep(from, std::min(time_, duration), dt);
        if (time_ >= duration) {
            if (loop) {
                time_ -= duration;
                EmitForStep(-1.0f, time_, 0.0f);
            } else {
                emitting_ = false;
            }
        }
    }
    // A finished system stops by itself once its last particle is gone.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::SimulateAll(float dt) {
    // A collision message may switch systems off: walk a snapshot (kept, so
    // steady frames do not allocate).
    static std::vector<ParticleSystem*> snapshot;
    snapshot.assign(LiveSystems().begin(), LiveSystems().end());
    // listed_ skips a system that an earlier one's handler disabled; one enabled meanwhile waits
    // for the next call.
    for (ParticleSystem* s : snapshot)
        if (s->listed_) s->Simulate(dt);
}

int ParticleSystem::GetParticles(Particle* buffer, int size) const {
    int n = std::min(size, int(particles_.size()));
    std::copy_n(particles_.begin(), n, buffer);
    return n;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(particles_.begin(), particles_.end());
    return int(out.size());
}

void ParticleSystem::SetParticles(const Particle* buffer, int count) {
    particles_.clear();
    // The cap counts kept particles, so dead entries in the buffer take up no room.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i)
        if (buffer[i].remainingLifetime > 0.0f) particles_.push_back(buffer[i]);
}

void ParticleSystem::Collect(RenderContext& context) const {
    if (particles_.empty()) return;
    const Texture* dot = texture() ? texture() : Texture::SoftDot().get();
    const Color materialTint = tint();
    static const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Particle& p : particles_) {
        Vector3 centre = ToWorld(p.position);
        Vector3 r = context.cameraRight * (p.startSize * 0.5f);
        Vector3 u = context.cameraUp * (p.startSize * 0.5f);
        const Vector3 corners[4] = {centre - r - u, centre - r + u, centre + r + u, centre + r - u};
        context.pass.world.AddQuad(corners, uvs, p.startColor * materialTint, dot);
    }
}

}  // namespace platform
