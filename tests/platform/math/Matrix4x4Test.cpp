/*
 * Fixes the matrix conventions the rest of the math relies on: column-major storage, column
 * vectors, and cameras looking along +z with depth mapped to -1..1. Expected values come from hand
 * calculation, from the same transform done with quaternion and vector operations, or from round
 * trips through the inverse. Points are compared with Near, rotations with SameRotation.
 */
#include <gtest/gtest.h>

#include "MathTestHelpers.h"

namespace {

using namespace platform;
using math_test::Near;
using math_test::SameRotation;

// Checks all sixteen entries by flat index, so the result does not depend on row or column order.
bool NearIdentity(const Matrix4x4& m) {
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(m.m[i] - Matrix4x4::identity.m[i]) > 1e-4f) return false;
    }
    return true;
}

TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // Element (row, column) lives at row + 4 * column, so the translation in column 3 starts at
    // index 12.
    EXPECT_FLOAT_EQ(t.m[12], 1.0f);
    EXPECT_FLOAT_EQ(t.m[13], 2.0f);
    EXPECT_FLOAT_EQ(t.m[14], 3.0f);
    EXPECT_FLOAT_EQ(t(0, 3), 1.0f);
    EXPECT_TRUE(Near(t.GetColumn(3), {1, 2, 3}));
    // Near converts the column to a Vector3 and drops w, so w needs its own check.
    EXPECT_FLOAT_EQ(t.GetColumn(3).w, 1.0f);
    Matrix4x4 m = Matrix4x4::identity;
    m.SetColumn(1, {5, 6, 7, 8});
    EXPECT_FLOAT_EQ(m(2, 1), 7.0f);
    EXPECT_FLOAT_EQ(m.transpose()(1, 2), 7.0f);
    // A row is spread four apart in storage: row 0 fills indices 0, 4, 8 and 12, and its last
    // value lands at 12.
    m.SetRow(0, {9, 8, 7, 6});
    EXPECT_FLOAT_EQ(m.m[12], 6.0f);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Vector3 position{1, -2, 3};
    const Quaternion rotation = Quaternion::Euler(20, 40, 60);
    const Vector3 scale{2, 3, 0.5f};
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 local{0.3f, -1.2f, 4};
    // Builds the expected point without a matrix, in the order scale, rotate, translate. The
    // uneven scale makes a swapped order give a different result.
    const Vector3 expected = position + rotation * Vector3::Scale(scale, local);
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(local), expected));
    EXPECT_TRUE(Near(m.MultiplyPoint(local), expected));
    // Directions take scale and rotation but no translation.
    EXPECT_TRUE(Near(m.MultiplyVector(local), rotation * Vector3::Scale(scale, local)));
    // The rightmost factor acts on the vector first, so the product reads in reverse of the order
    // applied.
    const Matrix4x4 composed = Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale);
    EXPECT_TRUE(composed == m);
    EXPECT_TRUE(Near(m * Vector4(local.x, local.y, local.z, 1.0f), expected));
}

TEST(Matrix4x4, InverseUndoesTrsAndSingularGivesZero) {
    const Matrix4x4 m = Matrix4x4::TRS({4, 5, -6}, Quaternion::Euler(-30, 75, 10), {1.5f, 0.5f, 2});
    EXPECT_TRUE(NearIdentity(m.inverse() * m));
    EXPECT_TRUE(NearIdentity(m * m.inverse()));
    const Vector3 p{7, -8, 9};
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p));
    // Rotation contributes a factor of 1 and translation nothing, so the determinant is the
    // product of the scales, 1.5.
    EXPECT_NEAR(m.determinant(), 1.5f * 0.5f * 2.0f, 1e-4f);
    // Flattening y makes the determinant 0. The agreed answer is the zero matrix, not infinities
    // or NaN.
    EXPECT_TRUE(Matrix4x4::Scale({1, 0, 1}).inverse() == Matrix4x4::zero);
}

TEST(Matrix4x4, DecomposesIntoPositionRotationAndScale) {
    // The last row mirrors x. A negative determinant shows that an odd number of axes is flipped
    // but not which, so the decomposition has to put the sign on x for this row to round-trip.
    const struct {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    } cases[] = {
        {{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
        {{-5, 0, 2}, {80, -45, 170}, {2, 0.5f, 3}},
        {{0, 0, 0}, {0, 90, 0}, {-1, 1, 1}},
    };
    for (const auto& c : cases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        EXPECT_TRUE(Near(m.GetPosition(), c.position));
        // Recomposing the parts must give back the matrix, which holds only if scale and rotation
        // agree on where the mirror goes.
        EXPECT_TRUE(Matrix4x4::TRS(m.GetPosition(), m.rotation(), m.lossyScale()) == m) << c.euler;
        EXPECT_TRUE(Near(m.lossyScale(), c.scale)) << m.lossyScale();
        EXPECT_TRUE(SameRotation(m.rotation(), Quaternion::Euler(c.euler)));
    }
}

TEST(Matrix4x4, PerspectiveMapsTheViewFrustumToClipSpace) {
    // The field of view is vertical: at 90 degrees the half height equals the depth, and aspect 2
    // doubles the half width. At depth 2 the half extents are 4 by 2, so (2, 1) lands at (0.5,
    // 0.5).
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 11);
    // z: ((11 + 1) / 10 * 2 - 2 * 11 * 1 / 10) / 2.
    EXPECT_TRUE(Near(p.MultiplyPoint({2, 1, 2}), {0.5f, 0.5f, 0.1f}));
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 1}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 11}).z, 1.0f, 1e-5f);
    // The corner of the far plane lands on the corner of clip space.
    EXPECT_TRUE(Near(p.MultiplyPoint({22, 11, 11}), {1, 1, 1}));
    // Clip w carries the view depth, positive in front of the camera; MultiplyPoint divides by it.
    EXPECT_FLOAT_EQ((p * Vector4(0, 0, 5, 1)).w, 5.0f);
}

TEST(Matrix4x4, WorldToScreenRoundTripsForACameraLookingAlongPlusZ) {
    const Matrix4x4 cameraToWorld = Matrix4x4::TRS({0, 2, -10}, Quaternion::Euler(10, 30, 0), Vector3::one);
    // The inverse takes world to camera space with no z flip, because the projection already
    // expects +z ahead.
    const Matrix4x4 viewProjection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000) * cameraToWorld.inverse();
    const Vector3 ahead = cameraToWorld.MultiplyPoint3x4({0, 0, 25});
    // Reuses its own z as the expected depth, so only x and y are tested: a point straight ahead
    // must land in the centre.
    EXPECT_TRUE(Near(viewProjection.MultiplyPoint(ahead), {0, 0, viewProjection.MultiplyPoint(ahead).z}));
    const Vector3 world{3, 4, 12};
    const Vector3 ndc = viewProjection.MultiplyPoint(world);
    EXPECT_LT(std::fabs(ndc.x), 1.0f);
    EXPECT_LT(std::fabs(ndc.y), 1.0f);
    // The looser tolerance allows for error magnified by undoing the perspective divide over a
    // range of 0.3 to 1000.
    EXPECT_TRUE(Near(viewProjection.inverse().MultiplyPoint(ndc), world, 1e-3f));
    // A point to the camera's right lands right of centre; above lands above.
    EXPECT_GT(viewProjection.MultiplyPoint(cameraToWorld.MultiplyPoint3x4({1, 0, 5})).x, 0.0f);
    EXPECT_GT(viewProjection.MultiplyPoint(cameraToWorld.MultiplyPoint3x4({0, 1, 5})).y, 0.0f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToClipSpace) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10.5f);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, -2, 0.5f}), {-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({4, 2, 10.5f}), {1, 1, 1}));
    // Depth is linear here, so the midpoint (0.5 + 10.5) / 2 = 5.5 maps to 0.
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 5.5f}), {0, 0, 0}));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingItsTarget) {
    // The result places an object in the world and is not a view matrix: its translation is the
    // eye position itself, and local forward points at the target.
    const Matrix4x4 m = Matrix4x4::LookAt({1, 1, 1}, {1, 1, 5});
    EXPECT_TRUE(Near(m.GetPosition(), {1, 1, 1}));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), Vector3::forward));
    const Matrix4x4 side = Matrix4x4::LookAt(Vector3::zero, {-3, 0, 0});
    EXPECT_TRUE(Near(side.MultiplyVector(Vector3::forward), Vector3::left));
    EXPECT_TRUE(Near(side.MultiplyVector(Vector3::up), Vector3::up));
}

}  // namespace
