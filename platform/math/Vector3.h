/*
 * Supplies the 3D vector used for positions, directions and scales, with the products and
 * rotations that need a third axis. Dimension-independent steps are forwarded to platform::detail,
 * while Cross, Slerp and OrthoNormalize are worked out here. Several methods build on one another:
 * ProjectOnPlane subtracts Project, SignedAngle takes its sign from Cross, and OrthoNormalize
 * chains normalisation, projection and a fallback axis. A change to Cross or to the cut-off in
 * normalized() therefore reaches all of these.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/VectorAlgorithms.h"

namespace platform {

// 3D vector in the left-handed world: +X right, +Y up, +Z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
    // A 2D vector becomes (x, y, 0) and back, implicitly.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}
    // Drops z silently, so a Vector3 passed where a Vector2 is expected compiles and loses its
    // depth.
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    // The reference lets callers write a component by axis number, 0 to 2; other indices throw.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Vector3 index");
        }
    }
    constexpr float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector in the same direction; zero for (nearly) zero vectors.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }

    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(right, up) == forward.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Order matters: swapping a and b negates the result. Parallel inputs give the zero
        // vector, which the code below has to handle before normalising.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Rotates direction and interpolates length, so directions swing on an arc.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Unlike Slerp, a t above 1 turns past b and a negative t turns away from it.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
        return detail::MoveTowards(current, target, maxDistanceDelta);
    }
    // currentVelocity is carried from call to call by the caller, one variable per smoothed value.
    // It is set to zero when the step would pass target.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime) {
        return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }
    // Unsigned angle in degrees, [0, 180].
    static float Angle(const Vector3& from, const Vector3& to) { return detail::Angle(from, to); }
    // Angle in degrees, positive when turning from `from` to `to` is clockwise
    // looking along `axis` (SignedAngle(forward, right, up) == 90).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        // Cross(forward, right) is (0, 1, 0), whose dot product with up is 1, so that turn counts
        // as positive. Swapping the vectors or negating the axis flips the sign.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    // onNormal may have any length, as the template divides by its square: (2, 3, 0) onto (0, 5,
    // 0) gives 15 / 25 * 5 = 3, so (0, 3, 0).
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal) { return detail::Project(vector, onNormal); }
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength) {
        return detail::ClampMagnitude(vector, maxLength);
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Makes normal unit length and tangent unit length and perpendicular to it.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(const Vector3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, const Vector3& v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator/(const Vector3& v, float s) { return {v.x / s, v.y / s, v.z / s}; }
// Approximate: equal when the squared distance is below 1e-10.
constexpr bool operator==(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

inline Vector3 Vector3::normalized() const {
    const float length = magnitude();
    // The cut-off avoids dividing by zero; callers that need a real direction must check for a
    // zero result, as OrthoNormalize does.
    return length > 1e-5f ? *this / length : zero;
}
inline float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
constexpr Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
inline Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    // Removing the part along the normal leaves the part in the plane. A zero normal projects to
    // zero, so vector comes back unchanged.
    return vector - Project(vector, planeNormal);
}
constexpr Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // Flips the part along inNormal and keeps the rest, which holds only when inNormal has unit
    // length.
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

inline Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // Length is interpolated apart from direction and applied at the end: from length 1 to length
    // 2, t = 0.5 gives 1.5.
    const float length = lengthA + (lengthB - lengthA) * t;
    // A vector this short has no usable direction, so a straight blend is used before the
    // divisions below.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    const float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    // Below roughly 0.8 degrees the cross product is too small to give a reliable axis; a
    // renormalised straight blend is nearly identical there.
    if (cosine > 0.9999f) return LerpUnclamped(dirA, dirB, t).normalized() * length;
    // Opposite directions: turn through any axis perpendicular to a.
    Vector3 axis = Cross(dirA, dirB);
    // Near-equal directions have already returned, so a vanishing cross product here means the two
    // are opposite.
    if (axis.sqrMagnitude() < 1e-12f) {
        // Crossing with right fails when dirA itself lies near the X axis, so up is used in that
        // case.
        axis = Cross(dirA, std::fabs(dirA.x) < 0.9f ? right : up);
    }
    // The cross product of unit vectors has length sin(angle), and the rotation formula needs an
    // axis of length 1.
    axis.Normalize();
    const float angle = std::acos(cosine) * t;
    // Rodrigues' rotation of dirA about axis (perpendicular to it) by angle.
    const Vector3 rotated = dirA * std::cos(angle) + Cross(axis, dirA) * std::sin(angle);
    // For right to 2 * up at t = 0.5 the turn is 45 degrees and the length 1.5, giving about
    // (1.06, 1.06, 0).
    return rotated * length;
}

// Both arguments are read and overwritten. The normal must be settled first because the tangent is
// projected against it.
inline void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal.Normalize();
    // A degenerate normal is replaced by right, so the steps below still have a valid plane.
    if (normal == zero) normal = right;
    tangent = ProjectOnPlane(tangent, normal).normalized();
    // A tangent that is zero or parallel to the normal leaves nothing after projection, so a
    // perpendicular is made up. With both equal to up, Cross(up, right) gives (0, 0, -1).
    if (tangent == zero) tangent = Cross(normal, std::fabs(normal.x) < 0.9f ? right : up).normalized();
}

}  // namespace platform
