/*
 * Gives the math tests readable failure output and tolerant comparisons. The predicates return an
 * AssertionResult, so EXPECT_TRUE prints both values through the stream operators when a check
 * fails.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/math/Math.h"

namespace platform {

// These operators sit in the namespace of their operand types so that argument-dependent lookup
// finds them, also from inside gtest's own templates.
inline std::ostream& operator<<(std::ostream& os, const Vector2& v) { return os << "(" << v.x << ", " << v.y << ")"; }
inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace platform

namespace math_test {

// Compares the length of the difference, not each component, so the tolerance is a radius around
// the expected point. A NaN in either vector makes the comparison false and so fails.
inline testing::AssertionResult Near(const platform::Vector3& actual, const platform::Vector3& expected,
                                     float tolerance = 1e-4f) {
    if ((actual - expected).magnitude() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not near " << expected;
}

// Vector2 converts implicitly to Vector3, so this exact overload keeps 2D values compared and
// printed with two components.
inline testing::AssertionResult Near(const platform::Vector2& actual, const platform::Vector2& expected,
                                     float tolerance = 1e-4f) {
    if ((actual - expected).magnitude() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not near " << expected;
}

// Same rotation (q and -q alike), within about 0.03 degrees.
inline testing::AssertionResult SameRotation(const platform::Quaternion& actual, const platform::Quaternion& expected) {
    // The angle is in degrees, and the bound is strict.
    if (platform::Quaternion::Angle(actual, expected) < 0.03f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not the rotation " << expected << " (off by "
                                       << platform::Quaternion::Angle(actual, expected) << " degrees)";
}

}  // namespace math_test
