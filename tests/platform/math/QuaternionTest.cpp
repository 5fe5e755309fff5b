/*
 * Establishes the rotation conventions and the degenerate cases of the quaternion type. Most
 * checks either rotate a known axis and look where it lands, or compare whole rotations with
 * SameRotation, because q and -q stand for the same turn and their components may differ in sign.
 * Angles are in degrees throughout.
 */
#include <gtest/gtest.h>

#include "MathTestHelpers.h"

namespace {

using namespace platform;
using math_test::Near;
using math_test::SameRotation;

TEST(Quaternion, SingleAxisTurnsFollowTheLeftHandedConvention) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down));  // positive pitch looks down
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up));
    // The axis need not be unit length; it is expected to be normalised first.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, {0, 2, 0}) * Vector3::forward, Vector3::right));
    // A zero axis gives no direction to turn about, so the result must leave vectors unchanged.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::zero) * Vector3::forward, Vector3::forward));
    EXPECT_TRUE(Near(Quaternion::identity * Vector3{1, 2, 3}, {1, 2, 3}));
}

// Each case gives another answer if the order is changed. With yaw first, right would go to back
// and the roll would leave it there instead of reaching up.
TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Z first: roll right onto up, then yaw leaves up alone.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 90) * Vector3::right, Vector3::up));
    // X first: pitch up onto forward, then yaw forward onto right.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::up, Vector3::right));
    // The overload taking a Vector3 must agree with the one taking three floats.
    EXPECT_TRUE(Near(Quaternion::Euler({90, 90, 0}) * Vector3::up, Vector3::right));
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    // Pitch comes back only within 90 degrees of level, so 120 about x returns as the equal
    // rotation (60, 180, 180). Negative angles gain a full turn, as -30 to 330, and 360 becomes 0.
    const struct {
        Vector3 in, expected;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 200, -45}, {330, 200, 315}},
        {{0, -90, 0}, {0, 270, 0}},
        {{120, 0, 0}, {60, 180, 180}},
        {{89.5f, 10, 20}, {89.5f, 10, 20}},
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 360, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Vector3 angles = Quaternion::Euler(c.in).eulerAngles();
        // This is a plain distance with no wrapping: an angle of 359.999 where 0 is expected would
        // fail.
        EXPECT_TRUE(Near(angles, c.expected, 2e-3f)) << "from " << c.in;
    }
}

TEST(Quaternion, EulerAnglesRebuildTheRotationEvenLookingStraightUpOrDown) {
    // At a pitch of 90 or -90, yaw and roll turn about the same line, so many angle pairs describe
    // one rotation. The test therefore compares rebuilt rotations, not the angles.
    const Vector3 inputs[] = {{90, 30, 0}, {-90, 10, 40}, {90, 0, 70}, {89.99f, 45, 45}, {45, 135, 225}, {359, 1, 181}};
    for (const auto& in : inputs) {
        const Quaternion q = Quaternion::Euler(in);
        const Vector3 angles = q.eulerAngles();
        for (float a : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(a, 0.0f);
            // The range is half-open, so a tiny negative angle must not round up to exactly 360
            // when wrapped.
            EXPECT_LT(a, 360.0f);
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q)) << "from " << in << " got " << angles;
    }
}

TEST(Quaternion, LookRotationFacesForwardWithUpKeptUpright) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({1, 0, 1}), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, -1, 1}), Quaternion::Euler(45, 0, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0)));
    // The second argument picks the roll: turning -90 about z carries up onto right while forward
    // stays put.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward, Vector3::right), Quaternion::Euler(0, 0, -90)));
    // A zero direction has no facing and yields identity.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
    // The up hint is neither unit length nor perpendicular to forward. Forward is matched exactly,
    // right is perpendicular to the hint, and up only leans towards it.
    const Quaternion q = Quaternion::LookRotation({3, -2, 5}, {0, 5, 1});
    EXPECT_TRUE(Near(q * Vector3::forward, Vector3{3, -2, 5}.normalized()));
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right, Vector3{0, 5, 1}), 0.0f, 1e-4f);
    EXPECT_GT(Vector3::Dot(q * Vector3::up, Vector3::up), 0.0f);
}

// When forward is parallel to up their cross product vanishes, so another axis has to supply the
// roll. Only the facing is checked, since the roll is arbitrary.
TEST(Quaternion, LookRotationAlongTheUpAxisStillFacesForward) {
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));
    EXPECT_TRUE(Near(Quaternion::LookRotation({0, -3, 0}) * Vector3::forward, Vector3::down));
}

TEST(Quaternion, FromToRotationIsTheShortestTurn) {
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::forward, Vector3::right), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::up, {0, 0, 5}), Quaternion::Euler(90, 0, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::up, Vector3::up), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity));
    // Opposite vectors leave the turning axis open, so only the landing point is checked. The
    // varied directions would catch a fixed helper axis that happens to be parallel to one of
    // them.
    for (const Vector3 from : {Vector3::forward, Vector3::up, Vector3::right, Vector3{1, 2, 3}}) {
        EXPECT_TRUE(Near(Quaternion::FromToRotation(from, -from) * from, -from)) << from;
    }
    const Vector3 a{1, 2, 3}, b{-2, 0.5f, 1};
    // The inputs differ in length, and a rotation cannot change length, so the comparison uses
    // unit vectors.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(a, b) * a.normalized(), b.normalized()));
}

TEST(Quaternion, AngleAxisRoundTripsThroughToAngleAxis) {
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(70, {1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3{1, 1, 0}.normalized()));
    // No turn means no particular axis, but callers must still receive one of unit length.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 0.0f, 1e-3f);
    EXPECT_NEAR(axis.magnitude(), 1.0f, 1e-4f);
}

TEST(Quaternion, SlerpAndLerpMidpointsTakeTheShortPath) {
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    // The same rotation with every sign flipped. Its dot product with identity is negative, so
    // blending without flipping one side would go the long way round.
    const Quaternion negated{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 4.0f), quarter));
    // Without the clamp, t = 2 carries on past the target: twice 90 degrees is 180.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, quarter, 2.0f), Quaternion::Euler(0, 180, 0)));
    // Linear and spherical blending agree at the midpoint by symmetry, so the same 45 degrees is
    // expected.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    const Quaternion lerped = Quaternion::Lerp(Quaternion::Euler(10, 20, 30), Quaternion::Euler(80, -40, 5), 0.3f);
    // A blend of components is shorter than unit length, so this shows that the result was
    // normalised again.
    EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-5f);
    // Equal ends have a zero angle between them, where dividing by its sine would fail.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(quarter, quarter, 0.5f), quarter));
}

TEST(Quaternion, RotateTowardsAngleAndInverse) {
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    // The step is an angle in degrees, not a fraction: 30 of the 90. The larger step below stops
    // at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, target, 30), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, target, 120), target));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, target), 90.0f, 1e-3f);
    // This tight bound needs care near a dot product of 1: a rounding error of 6e-8 there would
    // turn into about 0.04 degrees through the arc cosine.
    EXPECT_NEAR(Quaternion::Angle(target, target), 0.0f, 1e-6f);
    const Quaternion q = Quaternion::Euler(12, 34, 56);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3}));
}

TEST(Quaternion, ProductAppliesTheRightOperandFirstAndEqualityIgnoresSign) {
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::up, yaw * (pitch * Vector3::up)));
    // Pitch takes up to forward, then yaw takes forward to right. In the other order up would end
    // at forward.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::up, Vector3::right));
    EXPECT_TRUE((yaw == Quaternion{-yaw.x, -yaw.y, -yaw.z, -yaw.w}));
    EXPECT_FALSE(yaw == pitch);
    // An all-zero quaternion has no length to divide by, so normalising it falls back to identity.
    EXPECT_TRUE(SameRotation(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion(), Quaternion::identity));
}

}  // namespace
