/*
 * Converts rotations to and from Euler angles, angle and axis, and direction vectors, and
 * interpolates between them. LookRotation builds an orthonormal basis and passes it to FromBasis,
 * or falls back to FromToRotation when forward and up give no usable right axis. Inputs are
 * normalised before trigonometry or basis building, and near-degenerate cases branch off before a
 * division by a vanishing sine or length.
 */
#include "platform/math/Quaternion.h"

#include <cmath>

namespace platform {

namespace {

// An angle in degrees wrapped into [0, 360), without negative zero.
float Wrap360(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270.
    if (wrapped < 0.0) wrapped += 360.0;
    const float result = static_cast<float>(wrapped);
    // Narrowing can round up to the excluded end: -1e-9 wraps to 359.999999999, which is 360 as a
    // float.
    return result >= 360.0f || result == 0.0f ? 0.0f : result;
}

// Rotation whose local axes are the given orthonormal world directions.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch solves first for a component that is large, since s is four times it and divides
    // the rest. A half turn about Y has trace -1 and w = 0; the m11 branch then gets s = 4 and y =
    // 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
    // Crossing with a nearly parallel axis would leave almost no length. Once |v.x| reached 0.9,
    // |v.y| is at most about 0.44, so up is well clear of v.
    return Vector3::Cross(v, std::fabs(v.x) < 0.9f ? Vector3::right : Vector3::up).normalized();
}

}  // namespace

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Entries of the rotation matrix Ry * Rx * Rz that isolate each angle.
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // Never negative, so angleX stays within -90 to 90 before wrapping; a pitch of -30 is reported
    // as 330.
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    const double angleX = std::atan2(-m12, cosX);
    double angleY = 0.0;
    double angleZ = 0.0;
    // Below this, about 0.03 degrees from vertical, the four entries used here are all close to
    // zero and atan2 would return noise.
    if (cosX > 5e-4) {
        angleY = std::atan2(m02, m22);
        angleZ = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, so Z is 0.
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m20 = 2.0 * (qx * qz - qw * qy);
        angleY = std::atan2(-m20, m00);
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return {Wrap360(angleX * toDegrees), Wrap360(angleY * toDegrees), Wrap360(angleZ * toDegrees)};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    const Quaternion q = normalized();
    // Rounding can push w just past 1, where acos returns NaN.
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angleDegrees = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - w * w);
    // s is the sine of the half angle; near zero the axis is undefined, so right stands in.
    axis = s < 1e-6f ? Vector3::right : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    // The operand order matters: up x forward gives +X for +Y and +Z, and swapping them would
    // mirror the basis.
    const Vector3 r = Vector3::Cross(upwards, f);
    // Also catches a zero upwards, which gives a zero cross product.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    const Vector3 right = r.normalized();
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float cosine = Vector3::Dot(a, b);
    if (cosine > 1.0f - 1e-6f) return identity;
    // Opposite directions have no usable cross product, so this makes a half turn (w = cos 90 = 0)
    // about any perpendicular axis.
    if (cosine < -1.0f + 1e-6f) {
        const Vector3 axis = AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The sine and 1 + cosine of the full angle are in the ratio of the half angle's sine and
    // cosine. At 90 degrees both are 1, normalising to 0.7071 each.
    return Normalize({c.x, c.y, c.z, 1.0f + cosine});
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    Quaternion target = b;
    // q and -q are the same rotation; negating one takes the shorter arc.
    if (cosine < 0.0f) {
        cosine = -cosine;
        target = {-b.x, -b.y, -b.z, -b.w};
    }
    float weightA = 1.0f - t;
    float weightB = t;
    // Closer than this the sine nears zero, so the linear weights stay and Normalize restores the
    // length. It also keeps a cosine rounded above 1 away from acos.
    if (cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        weightA = std::sin((1.0f - t) * angle) / sine;
        weightB = std::sin(t * angle) / sine;
    }
    return Normalize({a.x * weightA + target.x * weightB, a.y * weightA + target.y * weightB,
                      a.z * weightA + target.z * weightB, a.w * weightA + target.w * weightB});
}

}  // namespace platform
