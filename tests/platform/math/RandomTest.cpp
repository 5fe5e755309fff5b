/*
 * Tests the seeded generator and the static facade over a shared one. Exact values pin the stream
 * itself, while the range and shape tests draw many samples and check bounds on each and averages
 * at the end. All seeds are fixed, so the statistical checks give the same outcome on every run.
 * Any change in how many values a call draws shifts what follows it.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <type_traits>

#include "MathTestHelpers.h"

namespace {

using namespace platform;

TEST(RandomSource, SeedGivesAFixedStreamOnEveryPlatform) {
    // xoshiro128** seeded by splitmix64, worked out independently of this code.
    RandomSource source(42);
    const std::array<std::uint32_t, 4> expected = {1776835114u, 4165204688u, 17111135u, 2317295270u};
    for (std::uint32_t value : expected) EXPECT_EQ(source.NextUInt(), value);
    source.Seed(42);
    // Reseeding restarts the stream, and these are the same draws scaled to the range: 1776835114
    // * 100 / 2^32 is 41.37, cut to 41.
    const int ranges[] = {41, 96, 0, 53, 65, 59};
    for (int value : ranges) EXPECT_EQ(source.Range(0, 100), value);
}

TEST(RandomSource, ReseedingReplaysAndOtherSeedsDiffer) {
    RandomSource a(7), b(7), c(8);
    EXPECT_NE(a.value(), c.value());
    // Discards one value to catch up with a, which advanced once in the comparison above.
    b.value();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.value(), b.value());
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.insideUnitSphere(), b.insideUnitSphere());
}

TEST(RandomSource, IntRangeExcludesMaxAndIsRoughlyUniform) {
    RandomSource source(1);
    std::array<int, 6> counts{};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        // Six possible values from -2 to 3. The asserts below run before the increment, so the
        // shifted index stays inside the array.
        const int v = source.Range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        ++counts[v + 2];
    }
    // Expects 10000 per value with 500 either way, more than five standard deviations of an even
    // distribution.
    for (int count : counts) EXPECT_NEAR(count, draws / 6, draws / 6 / 20);
    EXPECT_EQ(source.Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(source.Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        // The span of this range is 2^32 - 1, which overflows a signed int, so it has to be
        // computed unsigned.
        const int wide = source.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(RandomSource, FloatRangeIncludesBothEnds) {
    RandomSource source(3);
    // The extremes start outside the range on the wrong sides, so the first draw replaces both.
    float low = 10, high = -10, sum = 0;
    const int draws = 50000;
    for (int i = 0; i < draws; ++i) {
        const float v = source.Range(-5.0f, 5.0f);
        ASSERT_GE(v, -5.0f);
        ASSERT_LE(v, 5.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        sum += v;
        const float unit = source.value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_LT(low, -4.99f);
    EXPECT_GT(high, 4.99f);
    EXPECT_NEAR(sum / draws, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(source.Range(2.5f, 2.5f), 2.5f);
    // Unlike the integer version, reversed float ends still give a value between them.
    const float reversed = source.Range(3.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 3.0f);
}

TEST(RandomSource, SpherePointsAreUniformInVolumeAndOnTheSurface) {
    RandomSource source(11);
    const int draws = 40000;
    int innerBall = 0, innerDisc = 0;
    Vector3 sphereSum, surfaceSum;
    for (int i = 0; i < draws; ++i) {
        const Vector3 p = source.insideUnitSphere();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        // Volume grows with the cube of the radius, so half the radius should hold 0.5^3 = 0.125
        // of the points; for the disc it is 0.5^2 = 0.25. A radius drawn evenly would put half of
        // them there.
        if (p.magnitude() < 0.5f) ++innerBall;
        sphereSum += p;
        const Vector3 s = source.onUnitSphere();
        ASSERT_NEAR(s.magnitude(), 1.0f, 1e-5f);
        surfaceSum += s;
        const Vector2 d = source.insideUnitCircle();
        ASSERT_LE(d.sqrMagnitude(), 1.0f);
        if (d.magnitude() < 0.5f) ++innerDisc;
        const Quaternion q = source.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_NEAR(innerBall / static_cast<float>(draws), 0.125f, 0.01f);
    EXPECT_NEAR(innerDisc / static_cast<float>(draws), 0.25f, 0.015f);
    // With no favoured direction the points cancel out and their mean stays close to the origin.
    EXPECT_LT((sphereSum / draws).magnitude(), 0.02f);
    EXPECT_LT((surfaceSum / draws).magnitude(), 0.02f);
}

TEST(Random, FacadePicksIntOrFloatRangeFromTheArguments) {
    // Only two integers select the integer overload with its excluded maximum; a mix of int and
    // float, or two doubles, gives float.
    static_assert(std::is_same_v<decltype(Random::Range(0, 5)), int>);
    static_assert(std::is_same_v<decltype(Random::Range(0.f, 5.f)), float>);
    static_assert(std::is_same_v<decltype(Random::Range(0, 2.5f)), float>);
    static_assert(std::is_same_v<decltype(Random::Range(0.0, 1.0)), float>);
    Random::InitState(99);
    const int first = Random::Range(0, 1000);
    const float second = Random::value();
    Random::InitState(99);
    // The replay must make the calls in the same order as above, since both draw from one stream.
    EXPECT_EQ(Random::Range(0, 1000), first);
    EXPECT_EQ(Random::value(), second);
    // A separate generator with the same seed matches the facade, so the facade adds no draws of
    // its own.
    RandomSource same(99);
    EXPECT_EQ(same.Range(0, 1000), first);
    EXPECT_EQ(&Random::Source(), &Random::Source());
    for (int i = 0; i < 100; ++i) {
        const int v = Random::Range(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
    }
}

}  // namespace
