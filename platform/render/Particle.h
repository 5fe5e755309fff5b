#pragma once
// Value types of the particle system: one live particle, a burst of the
// emission, and a start value that is either a constant or a random pick
// between two constants (data: 2 or [1, 3]).
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/FieldCodec.h"

namespace platform {

struct Particle {
    Vector3 position;  // in the system's simulation space
    Vector3 velocity;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
};

struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;

    MinMaxFloat() = default;
    MinMaxFloat(float constant) : min(constant), max(constant) {}
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    // A uniform pick in [min, max] from the game's random source.
    float Sample() const;
};

template <>
struct FieldCodec<MinMaxFloat> : PlainCopy<MinMaxFloat> {
    static void Read(const nlohmann::json& j, MinMaxFloat& v, LoadContext& ctx);
};

}  // namespace platform
