/*
 * Blends overlapping random shakes into one 2D offset. RandomWiggle restarts the next pool slot in
 * turn, Update advances the running ones, and GetValue adds up every slot, finished ones included,
 * which keep reading the curve's end.
 */
#include "meta/Wiggle.h"

#include "platform/math/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

using platform::Vector2;

float EvaluateCurve(const std::vector<float>& samples, float t) {
    if (samples.empty()) return 0.0f;
    if (samples.size() == 1) return samples.front();
    const float at = std::clamp(t, 0.0f, 1.0f) * float(samples.size() - 1);
    // With 5 samples, t = 0.6 gives 2.4, so 0.4 of the way from sample 2 to 3. At t = 1 the cap
    // holds i at 3, which keeps i + 1 in range.
    const size_t i = std::min(size_t(at), samples.size() - 2);
    return samples[i] + (samples[i + 1] - samples[i]) * (at - float(i));
}

void SingleWiggle::StartWiggle() {
    const float a = platform::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    Dir = Vector2(std::sin(a), std::cos(a));
    count = 0.0f;
    active = true;
}

void SingleWiggle::Update(float dt) {
    if (!active) return;
    count += dt;
    if (count >= Time) {
        count = Time;
        active = false;
    }
}

Vector2 SingleWiggle::GetValue(const std::vector<float>& curve) const {
    // A shake without duration reads the curve's end instead of dividing by zero.
    const float progress = Time > 0.0f ? count / Time : 1.0f;
    return Dir * (EvaluateCurve(curve, progress) * Range);
}

void Wiggle::Update(float dt) {
    for (SingleWiggle& w : Wiggles) w.Update(dt);
}

void Wiggle::RandomWiggle() {
    if (Wiggles.empty()) return;
    if (wiggleCount < 0 || size_t(wiggleCount) >= Wiggles.size()) wiggleCount = 0;
    Wiggles[size_t(wiggleCount)].StartWiggle();
    wiggleCount = (wiggleCount + 1) % int(Wiggles.size());
}

Vector2 Wiggle::GetValue() const {
    Vector2 sum;
    for (const SingleWiggle& w : Wiggles) sum = sum + w.GetValue(Curve);
    return sum;
}

}  // namespace game
