/*
 * Covers the vector types: direction conventions, tolerant equality, limits, projections, blending
 * and conversions. Most cases use axis-aligned or simple integer vectors whose answers can be
 * worked out by hand, and zero or opposite vectors stand for the cases where a division or cross
 * product breaks down. The spring tests feed position and velocity back in on each step and check
 * where the motion ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MathTestHelpers.h"

namespace {

using namespace platform;
using math_test::Near;

TEST(Vector3, AxesFollowTheLeftHandedConvention) {
    // The axes follow the cycle right, up, forward: crossing two neighbours in that order gives
    // the third, and swapping them negates it.
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up));
    EXPECT_TRUE(Near(-Vector3::forward, Vector3::back));
}

TEST(Vector3, AngleAndSignedAngle) {
    // The sign comes from whether the cross product of from and to points along the axis. For
    // opposite vectors that product is zero and the angle must stay +180; a zero vector gives 0.
    const struct {
        Vector3 from, to, axis;
        float angle, signedAngle;
    } cases[] = {
        {Vector3::forward, Vector3::right, Vector3::up, 90.0f, 90.0f},
        {Vector3::forward, Vector3::left, Vector3::up, 90.0f, -90.0f},
        {Vector3::forward, {1, 0, 1}, Vector3::up, 45.0f, 45.0f},
        {Vector3::forward, Vector3::back, Vector3::up, 180.0f, 180.0f},
        {{2, 0, 0}, {2, 0, 0}, Vector3::up, 0.0f, 0.0f},
        {Vector3::right, Vector3::up, Vector3::forward, 90.0f, 90.0f},
        {Vector3::zero, Vector3::up, Vector3::forward, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f) << c.from << " " << c.to;
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f) << c.from << " " << c.to;
    }
}

TEST(Vector3, EqualityIsApproximateAndNormalizeLeavesTinyVectorsZero) {
    // The gap of about 1e-6 counts as equal and 1e-4 does not. The outer parentheses protect the
    // commas in the braces from the macro.
    EXPECT_TRUE((Vector3{1, 2, 3} == Vector3{1, 2, 3.000001f}));
    EXPECT_TRUE((Vector3{1, 2, 3} != Vector3{1, 2, 3.0001f}));
    EXPECT_TRUE(Near(Vector3{0, 3, 4}.normalized(), {0, 0.6f, 0.8f}));
    // A vector this short has no reliable direction, so it becomes zero instead of being stretched
    // to unit length.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    Vector3 v{10, 0, 0};
    v.Normalize();
    EXPECT_TRUE(Near(v, Vector3::right));
}

TEST(Vector3, MoveTowardsAndClampMagnitudeStopAtTheLimit) {
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 3), {3, 0, 0}));
    // The target is nearer than the step, so the result is the target and not a point beyond it.
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, {1, 0, 0}, 3), {1, 0, 0}));
    // The length is 50, so every component is scaled by 5 / 50 and the direction is kept.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 30, 40}, 5), {0, 3, 4}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 1, 0}, 5), {0, 1, 0}));
}

TEST(Vector3, ProjectionsAndReflection) {
    // The target's length cancels out: 8 / 4 * (0, 2, 0) = (0, 4, 0).
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    // Projecting onto a zero vector would divide by zero; zero is the expected result.
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up), {3, 0, 5}));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}));
    EXPECT_TRUE(Near(Vector3::Min({1, 5, 3}, {2, 3, 4}), {1, 3, 3}));
    EXPECT_TRUE(Near(Vector3::Max({1, 5, 3}, {2, 3, 4}), {2, 5, 4}));
}

TEST(Vector3, SlerpSwingsDirectionAndBlendsLength) {
    const float s = std::sqrt(0.5f);
    // Direction and length blend separately: halfway between the axes, with length (2 + 4) / 2 =
    // 3.
    EXPECT_TRUE(Near(Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f), Vector3{s, 0, s} * 3.0f));
    EXPECT_TRUE(Near(Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 3.0f), {0, 0, 4}));
    // Opposite directions define no plane to swing through, so any perpendicular of unit length is
    // accepted.
    const Vector3 opposite = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(opposite, Vector3::right), 0.0f, 1e-4f);
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), {1, 2, 3}));
}

TEST(Vector3, SmoothDampArrivesWithoutOvershootUnderSpeedLimit) {
    const Vector3 target{10, -4, 3};
    Vector3 position;
    Vector3 velocity;
    const float dt = 1.0f / 60.0f;
    // Ten seconds of steps. Covering about 11.2 units at 8 per second takes at least 1.4, which
    // leaves ample time to settle.
    for (int i = 0; i < 600; ++i) {
        const Vector3 before = position;
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, 8.0f, dt);
        // The limit applies to the length of the whole move, not to each component.
        ASSERT_LE(Vector3::Distance(before, position), 8.0f * dt + 1e-4f);
        // The motion starts at the origin, so the remaining offset points along the target until
        // it is passed, when the dot product turns negative.
        ASSERT_GE(Vector3::Dot(target - position, target), -1e-4f) << "passed the target";
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
}

TEST(Vector3, ConvertsToAndFromOtherVectorsAndIndexes) {
    Vector3 fromTwo = Vector2{1, 2};
    EXPECT_TRUE(Near(fromTwo, {1, 2, 0}));
    const Vector2 dropped = Vector3{1, 2, 3};
    EXPECT_TRUE(Near(dropped, Vector2{1, 2}));
    // Widening sets w to 0, so a point converted this way ignores a matrix's translation unless w
    // is set to 1.
    const Vector4 widened = Vector3{1, 2, 3};
    EXPECT_FLOAT_EQ(widened.w, 0.0f);
    const Vector3 narrowed = Vector4{4, 5, 6, 7};
    EXPECT_TRUE(Near(narrowed, {4, 5, 6}));
    EXPECT_TRUE(Near(Vector3{1, 2}, {1, 2, 0}));
    Vector3 v{1, 2, 3};
    v[2] = 9;
    EXPECT_FLOAT_EQ(v[2], 9.0f);
    // Valid indices are 0 to 2, and others throw instead of reading past z.
    EXPECT_THROW(v[3], std::out_of_range);
}

TEST(Vector2, SignedAngleIsCounterClockwisePositiveAndPerpendicularTurnsLeft) {
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle({1, 1}, {-1, 1}), 90.0f, 1e-3f);
    EXPECT_TRUE(Near(Vector2::Perpendicular(Vector2::right), Vector2::up));
    // The product of two vectors works per component; it is not a dot product.
    EXPECT_TRUE(Near(Vector2{2, 3} * Vector2{4, 5}, Vector2{8, 15}));
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {0, 10}, 4), {0, 4}));
}

TEST(Vector2, SmoothDampStopsOnTheTarget) {
    Vector2 position{0, 0};
    Vector2 velocity;
    // No speed limit applies, and ten seconds is a hundred times the smoothing time, so position
    // and velocity must both have settled.
    for (int i = 0; i < 200; ++i) position = Vector2::SmoothDamp(position, {3, 4}, velocity, 0.1f, Mathf::Infinity, 0.05f);
    EXPECT_TRUE(Near(position, {3, 4}, 1e-4f));
    EXPECT_LT(velocity.magnitude(), 1e-3f);
}

}  // namespace
