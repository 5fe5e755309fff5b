/*
 * Generates a repeatable stream of 32-bit numbers and shapes it into ranges, points and rotations.
 * Seed fills the four state words, NextUInt advances them, and the other methods draw through it
 * directly or by way of value() and Range. Several methods redraw until a sample fits, so the
 * number of draws per call varies, and adding or reordering calls changes the results that follow.
 */
#include "platform/math/RandomSource.h"

#include <cmath>

namespace platform {

namespace {

// Advances state by reference, so Seed's second call yields different bits; the addition comes
// first, so seed 0 still mixes a nonzero value.
std::uint64_t SplitMix64(std::uint64_t& state) {
    state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must be 1 to 31, since shifting by 32 is undefined.
constexpr std::uint32_t RotateLeft(std::uint32_t v, int k) { return (v << k) | (v >> (32 - k)); }

// 2^24 - 1: dividing a 24-bit integer by it gives an exact-endpoint float in [0, 1].
constexpr float kUnitDivisor = 16777215.0f;

}  // namespace

void RandomSource::Seed(std::uint32_t seed) {
    std::uint64_t mix = seed;
    for (int i = 0; i < 4; i += 2) {
        const std::uint64_t bits = SplitMix64(mix);
        state_[i] = static_cast<std::uint32_t>(bits);
        state_[i + 1] = static_cast<std::uint32_t>(bits >> 32);
    }
    // xoshiro must never hold an all-zero state.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint32_t RandomSource::NextUInt() {
    // The result and t both need the old state_[1], so they are taken before the xors overwrite
    // it.
    const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int RandomSource::Range(int min, int max) {
    // Returns without drawing, leaving the sequence where it was.
    if (max <= min) return min;
    // Widened because max - min can overflow an int; the full int range gives 4294967295, which
    // still fits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift with rejection of the few biased low products.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint64_t product = 0;
    do {
        product = static_cast<std::uint64_t>(NextUInt()) * span;
    } while (static_cast<std::uint32_t>(product) < threshold);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

// A float holds 24-bit integers exactly; converting all 32 bits would round.
float RandomSource::value() { return static_cast<float>(NextUInt() >> 8) / kUnitDivisor; }

float RandomSource::Range(float min, float max) {
    const float t = value();
    // Exact at both ends; clamped so rounding never leaves the range.
    const float result = min * (1.0f - t) + max * t;
    return Mathf::Clamp(result, Mathf::Min(min, max), Mathf::Max(min, max));
}

Vector3 RandomSource::insideUnitSphere() {
    for (;;) {
        // Braces fix left-to-right evaluation, so x, y and z take their draws in the same order on
        // every compiler.
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomSource::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        const float sqrLength = p.sqrMagnitude();
        // Points within 0.01 of the centre are redrawn, as dividing by a tiny length magnifies
        // rounding.
        if (sqrLength > 1e-4f) return p / std::sqrt(sqrLength);
    }
}

Vector2 RandomSource::insideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Quaternion RandomSource::rotation() {
    // A uniform direction in 4D is a uniform rotation.
    for (;;) {
        const Quaternion q{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        const float sqrLength = Quaternion::Dot(q, q);
        // The upper bound cuts off the hypercube's corners, which would otherwise favour diagonal
        // directions.
        if (sqrLength > 1e-4f && sqrLength <= 1.0f) return q.normalized();
    }
}

}  // namespace platform
