#pragma once

#include <cstdint>

#include "platform/math/RandomSource.h"

namespace platform {

// The game-wide random source behind static calls. Headless runs seed it with
// InitState so a run replays exactly. Not thread-safe: use it from the main
// thread, or give a worker its own RandomSource.
class Random {
public:
    static RandomSource& Source();

    static void InitState(std::uint32_t seed) { Source().Seed(seed); }
    // Range(0, 5) is an int in [0, 5); Range(0.f, 5.f) a float in [0, 5].
    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    template <class A, class B>
        requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static auto Range(A min, B max) {
        return Source().Range(min, max);
    }
    static float value() { return Source().value(); }
    static Vector3 insideUnitSphere() { return Source().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return Source().onUnitSphere(); }
    static Vector2 insideUnitCircle() { return Source().insideUnitCircle(); }
    static Quaternion rotation() { return Source().rotation(); }
};

inline RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}

}  // namespace platform
