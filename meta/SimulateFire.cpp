/*
 * Samples Perlin noise along a per-object running time and writes the result to the transform.
 * Start stores the base scale or position and picks a random point on the noise, so neighbours do
 * not move in step; Update offsets from that stored base, so errors never build up.
 */
#include "meta/SimulateFire.h"

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"

namespace game {

using platform::Vector3;

namespace {
constexpr float kTimeSpread = 100.0f;  // where each flame starts along the noise
}

void SimulateFire::Start() {
    initialScale = transform().localScale();
    time = platform::Random::Range(0.0f, kTimeSpread);
    scaleAmplitude = platform::Random::Range(1.0f, scaleAmplitude);
}

void SimulateFire::Update() {
    time += platform::Time::deltaTime * scaleSpeed;
    const float n = platform::Mathf::PerlinNoise(time, 0.0f);
    // 2n - 1 turns noise of 0 to 1 into -1 to 1: n = 0.75 with amplitude 0.1 adds 0.05 on each
    // axis.
    transform().SetLocalScale(initialScale + Vector3::one * (scaleAmplitude * (2.0f * n - 1.0f)));
}

void SimulateSmoke::Start() {
    initialPosition = transform().position();
    time = platform::Random::Range(0.0f, kTimeSpread);
}

void SimulateSmoke::Update() {
    time += platform::Time::deltaTime * speed;
    const float a = platform::Mathf::PerlinNoise(time, 0.0f);
    const float b = platform::Mathf::PerlinNoise(0.0f, time);
    transform().SetPosition(initialPosition + Vector3((2.0f * a - 1.0f) * amplitude, 0.0f, (2.0f * b - 1.0f) * amplitude));
}

}  // namespace game
