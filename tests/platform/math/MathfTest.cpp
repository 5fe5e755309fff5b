/*
 * Checks the scalar helpers against tables of worked values, then the stateful spring and the
 * noise function by their properties. Table loops stream the input into the assertion so a failure
 * names its row. The spring tests pass velocity by reference from one step to the next, so each
 * step depends on the one before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"

namespace {

using platform::Mathf;

// One table row: two arguments and the result they should give.
struct Case3 {
    float a, b, expected;
};

TEST(Mathf, RepeatAndPingPongWrapNegativeAndLargeValues) {
    // The result lies in [0, length), also for negative input: -0.5 with length 5 gives 4.5, and a
    // full length of 10 gives 0 rather than 5.
    const Case3 repeat[] = {{5.5f, 5.0f, 0.5f}, {-0.5f, 5.0f, 4.5f}, {10.0f, 5.0f, 0.0f}, {725.0f, 360.0f, 5.0f}};
    for (const auto& c : repeat) EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-4f) << c.a;
    // The wave rises for one length and falls for the next, so with length 2 the period is 4: 3 is
    // one past the peak and gives 1.
    const Case3 pingPong[] = {{0.5f, 2.0f, 0.5f}, {3.0f, 2.0f, 1.0f}, {4.0f, 2.0f, 0.0f}, {-1.0f, 2.0f, 1.0f}};
    for (const auto& c : pingPong) EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-4f) << c.a;
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
    // The difference is wrapped to a full turn and then moved below zero if it exceeds 180. From
    // 350 to 10 is -340, which wraps to 20. Exactly half a turn stays +180.
    const Case3 delta[] = {{350.0f, 10.0f, 20.0f}, {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f},
                           {0.0f, 540.0f, 180.0f}, {-720.0f, 90.0f, 90.0f}};
    for (const auto& c : delta) EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-3f) << c.a << " " << c.b;
    // Interpolation adds part of the short difference to the start and does not wrap the result:
    // 350 + 20 * 0.5 = 360.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-3f);
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f, 1e-3f);  // t is clamped
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-3f);
    // Once the step covers the remaining 20 degrees the target comes back as given, so the result
    // is 10 and not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f, 1e-3f);
}

TEST(Mathf, InterpolationClampsAndMoveTowardsNeverOvershoots) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends would divide zero by zero; the expected answer is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
    // The eased fraction is t * t * (3 - 2t) = 0.0625 * 2.5 = 0.15625, scaled by the range of 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.3f), -0.3f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-3.0f), 0.0f);
}

TEST(Mathf, OverloadsPickIntegerOrFloatLikeGameCodeExpects) {
    // The return types are checked at compile time, since a wrong overload could still yield an
    // equal value after conversion. One float argument among integers is enough to select float.
    static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
    static_assert(std::is_same_v<decltype(Mathf::Clamp(5.5f, 0, 3)), float>);
    static_assert(std::is_same_v<decltype(Mathf::Max(0, 2.5f)), float>);
    static_assert(std::is_same_v<decltype(Mathf::Abs(-3)), int>);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::Clamp(2.5f, 0, 3), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Max({3.0f, 7.0f, -1.0f}), 7.0f);
    EXPECT_FLOAT_EQ(Mathf::Min({3.0f, 7.0f, -1.0f}), -1.0f);
    // An empty list yields 0 instead of reading a first element that does not exist.
    EXPECT_FLOAT_EQ(Mathf::Max({}), 0.0f);
    // Zero counts as positive, so the result is never 0.
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(Mathf, RoundSendsHalvesToEven) {
    // Halves on both sides of zero go to the even neighbour, which rounding away from zero would
    // get wrong: 2.5 gives 2, not 3.
    const struct {
        float in;
        int expected;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.expected) << c.in;
        EXPECT_FLOAT_EQ(Mathf::Round(c.in), static_cast<float>(c.expected)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, ApproximatelyIsRelativeAndEpsilonIsTheSmallestFloat) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // The tolerance grows with the operands: a gap of 0.5 at a million is a ratio of 5e-7, while
    // 1e-4 at 1 is too much.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Half of the smallest subnormal cannot be represented and rounds to zero, which proves that
    // no smaller positive float exists.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-4));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(12));
    // Ties go up: 3 lies midway between 2 and 4 and gives 4, and 6 gives 8. The largest int must
    // fall back to 1 << 30, because the next power does not fit.
    const struct {
        int in, expected;
    } closest[] = {{0, 0}, {1, 1}, {3, 4}, {5, 4}, {6, 8}, {7, 8}, {100, 128}, {1 << 30, 1 << 30}, {0x7fffffff, 1 << 30}};
    for (const auto& c : closest) EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.expected) << c.in;
}

TEST(SmoothDamp, FirstStepMatchesTheStandardSpring) {
    float velocity = 0.0f;
    const float next = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
    // With omega = 2 / 1 and x = omega * dt = 0.2, the decay factor is about 0.81895. The value is
    // 10 - 12 * 0.81895 = 0.1726 and the velocity 4 * 0.81895 = 3.2758.
    EXPECT_NEAR(next, 0.172625f, 1e-4f);
    EXPECT_NEAR(velocity, 3.27579f, 1e-4f);
}

TEST(SmoothDamp, ConvergesWithoutOvershootAndRespectsMaxSpeed) {
    // Covers steps both shorter and longer than the 0.3 smoothing time, since large steps are
    // where a spring integrator tends to overshoot.
    for (float dt : {1.0f / 60.0f, 0.1f, 0.5f}) {
        float value = 0.0f;
        float velocity = 0.0f;
        for (int i = 0; i < 2000; ++i) {
            const float before = value;
            value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 5.0f, dt);
            ASSERT_LE(value, 10.0f) << "dt " << dt;
            ASSERT_GE(value, before) << "dt " << dt;
            // The speed limit caps the distance per step; the small slack absorbs float rounding.
            ASSERT_LE(value - before, 5.0f * dt + 1e-4f) << "dt " << dt;
        }
        EXPECT_NEAR(value, 10.0f, 1e-3f) << "dt " << dt;
    }
}

TEST(SmoothDamp, ZeroDeltaTimeChangesNothing) {
    float velocity = 2.0f;
    // Starting on the target with no elapsed time is the case where recomputing velocity as
    // distance over time would be 0 / 0 and leave a NaN behind.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.5f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_FLOAT_EQ(velocity, 2.0f);
}

TEST(SmoothDamp, AngleVersionCrossesZeroTheShortWay) {
    float velocity = 0.0f;
    const float next = Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.05f);
    // The target is treated as 370, so the value climbs past 350 instead of falling towards 10.
    EXPECT_GT(next, 350.0f);
    EXPECT_GT(velocity, 0.0f);
}

TEST(PerlinNoise, StaysInUnitRangeIsContinuousAndVaries) {
    // The extremes start swapped so that the first sample replaces both.
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            // The fractional strides land at varying places inside the lattice cells, and the grid
            // covers negative and positive coordinates.
            const float x = -50.0f + i * 0.517f;
            const float y = -50.0f + j * 0.493f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 0.01f) << x << "," << y;
            ASSERT_NEAR(Mathf::PerlinNoise(x, y + 1e-3f), n, 0.01f) << x << "," << y;
            low = std::min(low, n);
            high = std::max(high, n);
        }
    }
    EXPECT_LT(low, 0.2f);
    EXPECT_GT(high, 0.8f);
}

TEST(PerlinNoise, IsDeterministicAndHalfAtLatticePoints) {
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, 7.0f), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(12.34f, 0.0f), Mathf::PerlinNoise(12.34f, 0.0f));
    // Sampling along one axis, as wobble effects do, still varies.
    EXPECT_NE(Mathf::PerlinNoise(0.3f, 0.0f), Mathf::PerlinNoise(0.7f, 0.0f));
    EXPECT_NE(Mathf::PerlinNoise(0.0f, 0.3f), Mathf::PerlinNoise(0.0f, 0.7f));
    // Floats this large are whole numbers, so this is a lattice point too, yet they lie far
    // outside the int range and must not reach a plain integer cast.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(1e30f, -1e30f), 0.5f);
}

}  // namespace
