/*
 * Reads a start value given as one number or a pair, and picks from it.
 */
#include "platform/render/Particle.h"

#include "platform/math/Random.h"

namespace platform {

// A constant draws nothing, so it leaves the random sequence untouched.
float MinMaxFloat::Sample() const { return min == max ? min : Random::Range(min, max); }

void FieldCodec<MinMaxFloat>::Read(const nlohmann::json& j, MinMaxFloat& v, LoadContext& ctx) {
    if (j.is_number()) {
        v = MinMaxFloat(codec::Number(j, ctx));
        return;
    }
    float pair[2] = {0.0f, 0.0f};
    codec::Floats(j, ctx, pair, 2, 2);
    v = MinMaxFloat(pair[0], pair[1]);
}

}  // namespace platform
