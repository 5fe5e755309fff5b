#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// Deterministic pseudo-random generator (xoshiro128**, seeded through
// splitmix64). Only integer arithmetic and exact float conversions are used, so
// a seed gives the same sequence on every compiler and platform.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0) { Seed(seed); }

    void Seed(std::uint32_t seed);
    // Next raw 32 random bits.
    std::uint32_t NextUInt();

    // Integer in [min, max): max is exclusive. Returns min when max <= min.
    int Range(int min, int max);
    // Float in [min, max], both ends included.
    float Range(float min, float max);
    // Mixed argument types: integers on both sides pick the integer range,
    // anything else the float one (Range(0, 2.5f) is a float in [0, 2.5]).
    template <class A, class B>
        requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    auto Range(A min, B max) {
        if constexpr (std::is_integral_v<A> && std::is_integral_v<B>)
            return Range(static_cast<int>(min), static_cast<int>(max));
        else
            return Range(static_cast<float>(min), static_cast<float>(max));
    }

    // Float in [0, 1], both ends included.
    float value();
    // Uniform point inside the ball of radius 1.
    Vector3 insideUnitSphere();
    // Uniform point on the sphere of radius 1.
    Vector3 onUnitSphere();
    // Uniform point inside the disc of radius 1.
    Vector2 insideUnitCircle();
    // Uniformly distributed rotation.
    Quaternion rotation();

private:
    std::uint32_t state_[4] = {};
};

}  // namespace platform
