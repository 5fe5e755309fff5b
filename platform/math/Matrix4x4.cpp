/*
 * Builds, inverts and decomposes transforms whose translation sits in m[12] to m[14]. Rotate
 * expands a quaternion into the upper 3x3; TRS scales those columns and adds the position, and
 * LookAt feeds TRS a rotation from Quaternion::LookRotation. Going back, rotation() reads the
 * forward and up columns, and lossyScale() measures the columns against that rotation.
 * determinant() and inverse() work from the same set of 2x2 minors.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    Matrix4x4 result = identity;
    result.m[12] = offset.x;
    result.m[13] = offset.y;
    result.m[14] = offset.z;
    return result;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    // The formulas below hold only for a unit quaternion; an all-zero one normalises to identity.
    const Quaternion q = rotation.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 result = identity;
    result(0, 0) = 1.0f - 2.0f * (yy + zz);
    result(0, 1) = 2.0f * (xy - wz);
    result(0, 2) = 2.0f * (xz + wy);
    result(1, 0) = 2.0f * (xy + wz);
    result(1, 1) = 1.0f - 2.0f * (xx + zz);
    result(1, 2) = 2.0f * (yz - wx);
    result(2, 0) = 2.0f * (xz - wy);
    result(2, 1) = 2.0f * (yz + wx);
    result(2, 2) = 1.0f - 2.0f * (xx + yy);
    return result;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    Matrix4x4 result = identity;
    result.m[0] = scale.x;
    result.m[5] = scale.y;
    result.m[10] = scale.z;
    return result;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 result = Rotate(rotation);
    // Scaling column i by component i equals Rotate * Scale without a full matrix product.
    for (int row = 0; row < 3; ++row) {
        result(row, 0) *= scale.x;
        result(row, 1) *= scale.y;
        result(row, 2) *= scale.z;
    }
    result.m[12] = position.x;
    result.m[13] = position.y;
    result.m[14] = position.z;
    return result;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    const float focal = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zFar - zNear;
    // Starts from zeros, not identity, so (3, 3) stays 0 and clip w is exactly the view z. With
    // zNear 1 and zFar 3 the depth terms are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, z = 3 gives
    // (6 - 3) / 3 = 1.
    Matrix4x4 result;
    result(0, 0) = focal / aspect;
    result(1, 1) = focal;
    result(2, 2) = (zFar + zNear) / depth;
    result(2, 3) = -2.0f * zFar * zNear / depth;
    result(3, 2) = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 result = identity;
    result(0, 0) = 2.0f / (right - left);
    result(1, 1) = 2.0f / (top - bottom);
    result(2, 2) = 2.0f / (zFar - zNear);
    // Recentres the scaled range: left 0 and right 10 give scale 0.2 and offset -1, so x = 10 maps
    // to 1.
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

namespace {

// The 2x2 minors of the top two and bottom two rows, shared by the
// determinant and the inverse (Laplace expansion by complementary minors).
struct Minors {
    float s[6];
    float c[6];
};

// Entries 0 to 5 take column pairs 01, 02, 03, 12, 13, 23, with s from rows 0-1 and c from rows
// 2-3. Entry i of one complements entry 5 - i of the other, an order Determinant and inverse()
// rely on.
Minors ComputeMinors(const Matrix4x4& a) {
    Minors n{};
    n.s[0] = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    n.s[1] = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    n.s[2] = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    n.s[3] = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    n.s[4] = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    n.s[5] = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    n.c[0] = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    n.c[1] = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    n.c[2] = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    n.c[3] = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    n.c[4] = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    n.c[5] = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    return n;
}

float Determinant(const Minors& n) {
    return n.s[0] * n.c[5] - n.s[1] * n.c[4] + n.s[2] * n.c[3] + n.s[3] * n.c[2] - n.s[4] * n.c[1] +
           n.s[5] * n.c[0];
}

}  // namespace

float Matrix4x4::determinant() const { return Determinant(ComputeMinors(*this)); }

Matrix4x4 Matrix4x4::inverse() const {
    const Minors n = ComputeMinors(*this);
    const float det = Determinant(n);
    // Compares with exact zero because small scales are still invertible: a uniform 0.01 already
    // has a determinant of 0.000001.
    if (det == 0.0f || !std::isfinite(det)) return zero;
    const float k = 1.0f / det;
    const auto& a = *this;
    const float* s = n.s;
    const float* c = n.c;
    Matrix4x4 b;
    // Adjugate times 1 / det: result columns 0 and 1 use c, columns 2 and 3 use s, with
    // checkerboard signs.
    b(0, 0) = (a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3]) * k;
    b(0, 1) = (-a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3]) * k;
    b(0, 2) = (a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3]) * k;
    b(0, 3) = (-a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]) * k;
    b(1, 0) = (-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1]) * k;
    b(1, 1) = (a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1]) * k;
    b(1, 2) = (-a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1]) * k;
    b(1, 3) = (a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]) * k;
    b(2, 0) = (a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0]) * k;
    b(2, 1) = (-a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0]) * k;
    b(2, 2) = (a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0]) * k;
    b(2, 3) = (-a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]) * k;
    b(3, 0) = (-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0]) * k;
    b(3, 1) = (a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0]) * k;
    b(3, 2) = (-a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0]) * k;
    b(3, 3) = (a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]) * k;
    return b;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) result(col, row) = (*this)(row, col);
    }
    return result;
}

// LookRotation normalises forward and rebuilds up at right angles to it, which drops the scale.
// Column 0 is never read, so mirroring can't show up here.
Quaternion Matrix4x4::rotation() const {
    return Quaternion::LookRotation(GetColumn(2), GetColumn(1));
}

// Projects each column on its rotated axis, which keeps the sign. Scale(1, -1, 1) reads as a half
// turn about Z, so it comes back as (-1, 1, 1).
Vector3 Matrix4x4::lossyScale() const {
    const Quaternion r = rotation();
    return {Vector3::Dot(r * Vector3::right, GetColumn(0)), Vector3::Dot(r * Vector3::up, GetColumn(1)),
            Vector3::Dot(r * Vector3::forward, GetColumn(2))};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    // An affine matrix gives w = 1 and the divide changes nothing; under Perspective w is the view
    // depth, so a point at depth 2 has its x and y halved.
    const Vector4 clip = *this * Vector4{point.x, point.y, point.z, 1.0f};
    return Vector3{clip.x, clip.y, clip.z} / clip.w;
}

}  // namespace platform
