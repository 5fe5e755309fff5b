#pragma once
// The camera shake generator: a pool of ten shakes (`SingleWiggle`), started in turn.
// Each runs for its `Time`, pushing along its random direction by its `Range` scaled
// by `Curve` at the shake's progress; the sum of all ten is the offset. The curve is
// sampled evenly over [0, 1] and read linearly between samples; it should end at 0
// so that finished shakes add nothing.
#include "platform/math/Vector2.h"

#include <vector>

namespace game {

// A curve over [0, 1] given by evenly spaced samples (none: 0 everywhere).
float EvaluateCurve(const std::vector<float>& samples, float t);

struct SingleWiggle {
    float Time = 0.0f;
    float Range = 0.0f;
    platform::Vector2 Dir;
    float count = 0.0f;
    bool active = false;

    void StartWiggle();
    void Update(float dt);
    platform::Vector2 GetValue(const std::vector<float>& curve) const;
};

struct Wiggle {
    static constexpr int kSlots = 10;

    std::vector<float> Curve;
    float Time = 0.0f;
    float Range = 0.0f;
    std::vector<SingleWiggle> Wiggles = std::vector<SingleWiggle>(kSlots);
    int wiggleCount = 0;

    void Update(float dt);
    void RandomWiggle();
    platform::Vector2 GetValue() const;
};

}  // namespace game
