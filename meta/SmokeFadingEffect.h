#pragma once
// The smoke a put-out fire leaves: while its fire still exists the smoke's particles
// drift about at random, fade with their age and with their distance from the fire,
// and a particle that drifts more than 5 units away comes back near the fire. Once
// the fire is gone the smoke runs out on its own. Its particle buffer is made once.
#include "platform/render/Particle.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class SmokeFadingEffect : public platform::MonoBehaviour {
public:
    static constexpr float kFarAway = 5.0f;
    static constexpr float kFadePerUnit = 0.1f;

    platform::Ref<platform::Transform> fireParticle;
    float fadeSpeed = 0.1f;
    float noiseScale = 1.0f;
    float particleLifetime = 5.0f;
    platform::Ref<platform::ParticleSystem> smokeParticleSystem;

    void Start() override;
    void Update() override;

private:
    void Drift(platform::Particle& particle, float dt) const;

    std::vector<platform::Particle> particles;
};

}  // namespace game
