#pragma once
// The launch of a kicked or struck ball: the velocity that carries it from where it
// is to its aim point on a ballistic path under the world's gravity, at the ball's
// launch speed. The low arc is taken; an aim beyond the reach of that speed gets the
// least speed that reaches it, so every launch is finite and lands on its aim.
#include "platform/math/Vector3.h"

namespace game {

class BallLaunch {
public:
    // Below this distance the aim is the ball's own position: no velocity.
    static constexpr float kSameSpot = 0.00001f;

    static platform::Vector3 Velocity(const platform::Vector3& from, const platform::Vector3& aim, float speed,
                                      float gravity);
};

}  // namespace game
