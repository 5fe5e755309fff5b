/*
 * Pins down the edge behaviour of the rectangle, box, ray and plane types with small hand-computed
 * cases. Vector results go through Near with its distance tolerance, scalars through gtest's float
 * comparison. The tests are independent, but inside the Bounds test one box is changed step by
 * step, so its expectations depend on statement order.
 */
#include <gtest/gtest.h>

#include "MathTestHelpers.h"

namespace {

using namespace platform;
using math_test::Near;

TEST(Rect, ContainsIsHalfOpenAndOverlapsNeedsSharedArea) {
    const Rect r{10, 20, 30, 40};
    EXPECT_FLOAT_EQ(r.xMax(), 40.0f);
    EXPECT_FLOAT_EQ(r.yMax(), 60.0f);
    EXPECT_TRUE(Near(r.center(), Vector2{25, 40}));
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_TRUE(r.Contains({39.9f, 59.9f}));
    EXPECT_FALSE(r.Contains({40, 30}));
    EXPECT_FALSE(r.Contains({9.9f, 30}));
    EXPECT_TRUE(r.Overlaps({35, 55, 10, 10}));
    EXPECT_FALSE(r.Overlaps({40, 20, 10, 10}));  // touching edge only
    // Takes corners, while the constructor takes position and size: 4 - 1 = 3 wide, 8 - 2 = 6
    // high. The extra parentheses keep the commas in the braces from splitting the macro
    // arguments.
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), (Rect{1, 2, 3, 6}));
    EXPECT_TRUE(Near(Rect({1, 2}, {3, 4}).size(), Vector2{3, 4}));
}

TEST(Bounds, GrowsAndAnswersContainmentQueries) {
    Bounds b{{0, 0, 0}, {2, 4, 6}};
    EXPECT_TRUE(Near(b.extents, {1, 2, 3}));
    EXPECT_TRUE(Near(b.min(), {-1, -2, -3}));
    EXPECT_TRUE(b.Contains({1, 2, 3}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    b.Encapsulate(Vector3{5, 0, 0});
    EXPECT_TRUE(Near(b.max(), {5, 2, 3}));
    EXPECT_TRUE(Near(b.min(), {-1, -2, -3}));
    // The added box is 1 high around y = -10, so its lower face at -10.5 becomes the new minimum.
    b.Encapsulate(Bounds{{0, -10, 0}, {1, 1, 1}});
    EXPECT_TRUE(Near(b.min(), {-1, -10.5f, -3}));
    // The amount is added to the full size, half on each side: (6, 12.5, 6) becomes (8, 14.5, 8).
    b.Expand(2);
    EXPECT_TRUE(Near(b.size(), {8, 14.5f, 8}));
    b.SetMinMax({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(Near(b.center, {1, 1, 1}));
    EXPECT_TRUE(Near(b.ClosestPoint({5, 1, -3}), {2, 1, 0}));
    EXPECT_TRUE(Near(b.ClosestPoint({1, 1, 1}), {1, 1, 1}));
    EXPECT_TRUE(b.Intersects(Bounds{{3, 1, 1}, {2, 2, 2}}));  // faces touch
    EXPECT_FALSE(b.Intersects(Bounds{{3.5f, 1, 1}, {2, 2, 2}}));
}

TEST(Ray, NormalisesItsDirection) {
    const Ray ray{{1, 0, 0}, {0, 0, 10}};
    EXPECT_TRUE(Near(ray.direction, Vector3::forward));
    EXPECT_TRUE(Near(ray.GetPoint(3), {1, 0, 3}));
}

TEST(Plane, RaycastHitsInFrontMissesBehindAndParallel) {
    const Plane ground{Vector3::up, Vector3{0, 1, 0}};
    float enter = -1;
    EXPECT_TRUE(ground.Raycast(Ray{{0, 5, 0}, {0, -2, 0}}, enter));
    EXPECT_FLOAT_EQ(enter, 4.0f);
    // A miss behind the origin still writes the signed distance, so callers must test the returned
    // bool and not just enter.
    EXPECT_FALSE(ground.Raycast(Ray{{0, 5, 0}, Vector3::up}, enter));
    EXPECT_FLOAT_EQ(enter, -4.0f);
    EXPECT_FALSE(ground.Raycast(Ray{{0, 5, 0}, Vector3::right}, enter));
    EXPECT_FLOAT_EQ(enter, 0.0f);
}

TEST(Plane, DistancesSidesAndThreePointConstruction) {
    const Plane p{{0, 2, 0}, Vector3{0, 1, 0}};
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({3, 4, 5}), 3.0f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({3, -1, 5}), -2.0f);
    EXPECT_TRUE(p.GetSide({0, 2, 0}));
    EXPECT_FALSE(p.GetSide({0, 0, 0}));
    EXPECT_TRUE(Near(p.ClosestPointOnPlane({3, 4, 5}), {3, 1, 5}));
    // The winding sets the normal: (b - a) x (c - a) is forward x right, which is up. Swapping two
    // points would flip it.
    const Plane fromPoints{Vector3{0, 1, 0}, Vector3{0, 1, 1}, Vector3{1, 1, 0}};
    EXPECT_TRUE(Near(fromPoints.normal, Vector3::up));
    EXPECT_FLOAT_EQ(fromPoints.distance, -1.0f);
    EXPECT_TRUE(Near(fromPoints.flipped().normal, Vector3::down));
}

}  // namespace
