#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

// 4x4 transform, stored column-major (m[col * 4 + row]) so it uploads to
// OpenGL as is. Matrices act on column vectors: (a * b) * v == a * (b * v).
//
// Projection convention: view space is the camera's own left-handed space
// (+X right, +Y up, +Z ahead of the camera), so the view matrix is simply the
// inverse of the camera's TRS, with no axis flip. Perspective and Ortho map it
// to OpenGL clip space: x and y in [-1, 1] after the divide, z from -1 at the
// near plane to +1 at the far plane, and clip w equals the view depth.
struct Matrix4x4 {
    float m[16] = {};

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

    constexpr Vector4 GetColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
    constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    constexpr void SetColumn(int col, const Vector4& v) {
        for (int row = 0; row < 4; ++row) m[col * 4 + row] = v[row];
    }
    constexpr void SetRow(int row, const Vector4& v) {
        for (int col = 0; col < 4; ++col) m[col * 4 + row] = v[col];
    }
    // The translation part.
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // Vertical field of view in degrees; see the projection convention above.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Object-to-world placement of something at `from` facing `to` (its view
    // matrix is the inverse).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up = Vector3::up);

    float determinant() const;
    // The zero matrix when this one cannot be inverted.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    // Rotation of the upper 3x3 part, with scale removed.
    Quaternion rotation() const;
    // Scale such that TRS(GetPosition(), rotation(), lossyScale()) rebuilds an
    // unsheared matrix; a mirrored matrix gets a negative x.
    Vector3 lossyScale() const;

    // Full transform with the perspective divide.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform (ignores the bottom row): fast path for TRS matrices.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& point) const {
        return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
                m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
                m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14]};
    }
    // Direction transform: no translation.
    constexpr Vector3 MultiplyVector(const Vector3& vector) const {
        return {m[0] * vector.x + m[4] * vector.y + m[8] * vector.z,
                m[1] * vector.x + m[5] * vector.y + m[9] * vector.z,
                m[2] * vector.x + m[6] * vector.y + m[10] * vector.z};
    }
};

inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            result(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) +
                               a(row, 3) * b(3, col);
        }
    }
    return result;
}

constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {Vector4::Dot(a.GetRow(0), v), Vector4::Dot(a.GetRow(1), v), Vector4::Dot(a.GetRow(2), v),
            Vector4::Dot(a.GetRow(3), v)};
}

// Approximate, column by column.
constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int col = 0; col < 4; ++col) {
        if (!(a.GetColumn(col) == b.GetColumn(col))) return false;
    }
    return true;
}

}  // namespace platform
