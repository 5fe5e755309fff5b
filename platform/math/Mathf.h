#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace platform {

// Scalar helpers used all over gameplay code. Angles are in degrees unless a
// function says otherwise; the trigonometric wrappers take radians.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive (denormal) float, as game code expects from `Epsilon`.
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    template <std::integral I>
    static constexpr I Abs(I v) { return v < 0 ? -v : v; }
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    template <std::integral I>
    static constexpr I Min(I a, I b) { return a < b ? a : b; }
    template <std::integral I>
    static constexpr I Max(I a, I b) { return a > b ? a : b; }
    // An empty list yields 0.
    static constexpr float Min(std::initializer_list<float> values) {
        return values.size() == 0 ? 0.0f : std::min(values);
    }
    static constexpr float Max(std::initializer_list<float> values) {
        return values.size() == 0 ? 0.0f : std::max(values);
    }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    template <std::integral I>
    static constexpr I Clamp(I value, I min, I max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Lerp that takes the short way round the circle.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // Hermite ease between from and to.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped spring toward target; never overshoots it. A zero
    // deltaTime leaves both the value and the velocity as they are.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime) {
        return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime,
                          maxSpeed, deltaTime);
    }

    // t wrapped into [0, length).
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves round to the nearest even number (2.5 -> 2, 3.5 -> 4).
    static float Round(float f) {
        const float down = std::floor(f);
        const float diff = f - down;
        if (diff < 0.5f) return down;
        if (diff > 0.5f) return down + 1.0f;
        return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
    }
    static int FloorToInt(float f) { return static_cast<int>(Floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(Ceil(f)); }
    static int RoundToInt(float f) { return static_cast<int>(Round(f)); }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // Smooth 2D gradient noise in [0, 1]; 0.5 at every integer lattice point.
    static float PerlinNoise(float x, float y);

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // Smallest power of two >= value (1 for value <= 1, capped at 2^30).
    static constexpr int NextPowerOfTwo(int value) {
        int power = 1;
        while (power < value && power < (1 << 30)) power <<= 1;
        return power;
    }
    // The nearest power of two; ties go to the larger one. 0 for value <= 0.
    static constexpr int ClosestPowerOfTwo(int value) {
        if (value <= 0) return 0;
        const int next = NextPowerOfTwo(value);
        const int prev = next > 1 ? next >> 1 : 1;
        return value - prev < next - value ? prev : next;
    }
};

inline float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                               float maxSpeed, float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Arrived or passed the target: stop exactly on it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

namespace detail {

// Fixed permutation for the noise lattice, shuffled once from a constant seed.
constexpr std::array<std::uint8_t, 512> MakePerlinPermutation() {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
    std::uint64_t state = 0x5eed1234abcdULL;
    for (int i = 255; i > 0; --i) {
        state += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        const int j = static_cast<int>(z % static_cast<std::uint64_t>(i + 1));
        std::swap(p[i], p[j]);
    }
    std::array<std::uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
    return doubled;
}

inline constexpr std::array<std::uint8_t, 512> kPerlinPermutation = MakePerlinPermutation();

inline float PerlinFade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Dot product of one of eight lattice gradients with the offset (x, y).
inline float PerlinGradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace detail

inline float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const auto& perm = detail::kPerlinPermutation;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // The lattice repeats every 256 cells; wrap in float so huge inputs stay defined.
    const int xi = static_cast<int>(fx - 256.0f * std::floor(fx / 256.0f)) & 255;
    const int yi = static_cast<int>(fy - 256.0f * std::floor(fy / 256.0f)) & 255;
    x -= fx;
    y -= fy;
    const float u = detail::PerlinFade(x);
    const float v = detail::PerlinFade(y);
    const int a = perm[xi] + yi;
    const int b = perm[xi + 1] + yi;
    const float bottom = LerpUnclamped(detail::PerlinGradient(perm[a], x, y),
                                       detail::PerlinGradient(perm[b], x - 1.0f, y), u);
    const float top = LerpUnclamped(detail::PerlinGradient(perm[a + 1], x, y - 1.0f),
                                    detail::PerlinGradient(perm[b + 1], x - 1.0f, y - 1.0f), u);
    return Clamp01(LerpUnclamped(bottom, top, v) * 0.5f + 0.5f);
}

}  // namespace platform
