#include "meta/BallLaunch.h"

#include <cmath>

namespace game {

using platform::Vector3;

Vector3 BallLaunch::Velocity(const Vector3& from, const Vector3& aim, float speed, float gravity) {
    const Vector3 d = aim - from;
    const float distance = d.magnitude();
    if (distance <= kSameSpot || speed <= 0.0f) return Vector3::zero;
    const Vector3 flat(d.x, 0.0f, d.z);
    const float x = flat.magnitude();
    // Straight up or down, or no gravity: the straight line is the path.
    if (x <= kSameSpot || gravity <= 0.0f) return d / distance * speed;
    const float y = d.y;
    float v2 = speed * speed;
    // v^4 - g (g x^2 + 2 y v^2) < 0: out of reach; the least speed reaching it is g (y + |d|).
    float disc = v2 * v2 - gravity * (gravity * x * x + 2.0f * y * v2);
    if (disc < 0.0f) {
        v2 = gravity * (y + distance);
        disc = 0.0f;
    }
    const float angle = std::atan2(v2 - std::sqrt(disc), gravity * x);
    const float v = std::sqrt(v2);
    return flat / x * (v * std::cos(angle)) + Vector3::up * (v * std::sin(angle));
}

}  // namespace game
