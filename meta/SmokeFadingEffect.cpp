/*
 * Copies the live particles into a buffer each frame, moves and fades them one by one, and writes
 * them back. Start has to size the buffer to the system's maximum first; with an empty buffer
 * Update leaves the particles alone.
 */
#include "meta/SmokeFadingEffect.h"

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"

namespace game {

using platform::Vector3;

void SmokeFadingEffect::Start() {
    smokeParticleSystem = GetComponent<platform::ParticleSystem>();
    if (smokeParticleSystem) particles.resize(size_t(std::max(0, smokeParticleSystem->maxParticles)));
}

void SmokeFadingEffect::Update() {
    if (!fireParticle || !smokeParticleSystem || particles.empty()) return;
    const int live = smokeParticleSystem->GetParticles(particles.data(), int(particles.size()));
    const float dt = platform::Time::deltaTime;
    for (int i = 0; i < live; ++i) Drift(particles[size_t(i)], dt);
    smokeParticleSystem->SetParticles(particles.data(), live);
}

void SmokeFadingEffect::Drift(platform::Particle& p, float dt) const {
    const Vector3 r = platform::Random::insideUnitSphere();
    p.position += (r + r * noiseScale) * fadeSpeed * dt;
    const Vector3 fire = fireParticle->position();
    const float d = Vector3::Distance(p.position, fire);
    const float age = platform::Mathf::Clamp01(p.remainingLifetime / particleLifetime);
    // With 2.5 of 5 seconds left and 4 units to the fire, alpha is 0.5 * 0.6 = 0.3.
    p.startColor.a = age * platform::Mathf::Clamp01(1.0f - kFadePerUnit * d);
    // `r` is at most 1 long, so the new place is within 5 units; alpha catches up next frame.
    if (d > kFarAway) p.position = fire - r * platform::Random::Range(3.0f, 5.0f);
}

}  // namespace game
