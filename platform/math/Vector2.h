/*
 * Gives a pair of floats the behaviour of a 2D vector: arithmetic, lengths, angles, interpolation
 * and clamping. Work whose formula does not depend on the dimension, such as MoveTowards,
 * SmoothDamp, Angle and ClampMagnitude, is forwarded to templates in platform::detail. Those
 * templates call back into Dot, sqrMagnitude(), the operators and zero, so these members must keep
 * their names and meaning. Operations take their inputs by const reference and return new values,
 * apart from the mutating members and the in-out velocity of SmoothDamp.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"
#include "platform/math/VectorAlgorithms.h"

namespace platform {

// 2D vector for screen positions, UI sizes and planar directions.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Declared without values because the type is still incomplete inside its own body; the
    // constexpr definitions follow the struct.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    // Returns a reference, so v[1] = 3 writes y; an index other than 0 or 1 throws.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Vector2 index");
        }
    }
    // Reuses the switch above through a const_cast; it reads and returns a copy, so a const vector
    // is not modified.
    constexpr float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector in the same direction; zero for (nearly) zero vectors.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }

    constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Lands exactly on target once it is within reach: from (0, 0) to (3, 4), a step of 2 gives
    // (1.2, 1.6) and a step of 5 or more gives (3, 4). A negative step moves away from target.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
        return detail::MoveTowards(current, target, maxDistanceDelta);
    }
    // The caller must keep currentVelocity between calls: a call with positive deltaTime reads it
    // and stores the new velocity in it.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime) {
        return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }
    // Unsigned angle in degrees, [0, 180].
    static float Angle(const Vector2& from, const Vector2& to) { return detail::Angle(from, to); }
    // Angle in degrees, positive when `to` is counter-clockwise of `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        // The sign comes from the z part of the 3D cross product: from (1, 0) to (0, 1) it is 1 *
        // 1 - 0 * 0 = 1, hence +90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength) {
        return detail::ClampMagnitude(vector, maxLength);
    }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // The vector rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& v) { return {-v.x, -v.y}; }
// Component-wise product and quotient.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator*(const Vector2& v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, const Vector2& v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(const Vector2& v, float s) { return {v.x / s, v.y / s}; }
// Approximate: equal when the squared distance is below 1e-10.
constexpr bool operator==(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

inline Vector2 Vector2::normalized() const {
    const float length = magnitude();
    // Dividing by a tiny length would magnify rounding noise, so lengths up to 1e-5 give zero. A
    // NaN length fails the comparison and gives zero too.
    return length > 1e-5f ? *this / length : zero;
}
inline float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
constexpr Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    // A t outside [0, 1] extrapolates: between 0 and 10, t = 1.5 gives 15.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
constexpr Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // Correct only for a unit inNormal, since nothing divides by its length. (1, -1) off (0, 1)
    // has dot product -1 and becomes (1, -1) + (0, 2) = (1, 1).
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

}  // namespace platform
