#include "platform/ik/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kTiny = 1e-6f;

// Interior angle (radians) opposite side c in a triangle with sides a, b, c. The
// half-angle form stays exact near 0 and 180 degrees, where the law of cosines
// loses a limb's worth of precision.
float TriangleAngle(float c, float a, float b) {
    float s = (a + b + c) * 0.5f;
    float across = std::max((s - a) * (s - b), 0.0f), along = std::max(s * (s - c), 0.0f);
    return 2.0f * std::atan2(std::sqrt(across), std::sqrt(along));
}

Quaternion AxisAngleRadians(const Vector3& unitAxis, float radians) {
    float s = std::sin(radians * 0.5f);
    return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(radians * 0.5f)};
}

Vector3 Perpendicular(const Vector3& v) {
    Vector3 p = Vector3::Cross(v, std::fabs(v.x) < 0.9f * v.magnitude() ? Vector3::right : Vector3::up);
    return p / p.magnitude();
}

// The axis the mid joint bends about: the chain's own plane, else the hint's, else any.
Vector3 BendAxis(const Vector3& upper, const Vector3& lower, const Vector3& toTarget, const Vector3* hintOffset) {
    Vector3 axis = Vector3::Cross(upper, lower);
    float length = axis.magnitude();
    if (length > kTiny * upper.magnitude() * lower.magnitude()) return axis / length;
    if (hintOffset) {
        // Sign chosen so the tip swings away from the hint and the mid joint toward it.
        axis = Vector3::Cross(*hintOffset, upper);
        length = axis.magnitude();
        if (length > kTiny) return axis / length;
    }
    return Perpendicular(toTarget.sqrMagnitude() > 0.0f ? toTarget : upper);
}

// Turns the chain about the root -> target line so the mid joint lies toward the hint.
Quaternion HintTurn(const Vector3& root, const Vector3& mid, const Vector3& target, const Vector3& hint) {
    Vector3 axis = target - root;
    float axisLength = axis.magnitude();
    if (axisLength < kTiny) return Quaternion::identity;
    axis = axis / axisLength;
    Vector3 toMid = mid - root, toHint = hint - root;
    toMid -= axis * Vector3::Dot(toMid, axis);
    toHint -= axis * Vector3::Dot(toHint, axis);
    if (toMid.sqrMagnitude() < kTiny * kTiny || toHint.sqrMagnitude() < kTiny * kTiny) return Quaternion::identity;
    float angle = std::atan2(Vector3::Dot(axis, Vector3::Cross(toMid, toHint)), Vector3::Dot(toMid, toHint));
    return AxisAngleRadians(axis, angle);
}

}  // namespace

Quaternion TwoBoneIK::Align(const Vector3& from, const Vector3& to) {
    float lengths = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (lengths <= 0.0f) return Quaternion::identity;
    float cosine = Vector3::Dot(from, to) / lengths;
    Vector3 c = Vector3::Cross(from, to) / lengths;
    if (cosine < -1.0f + kTiny) {
        Vector3 axis = Perpendicular(from);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    return Quaternion::Normalize({c.x, c.y, c.z, 1.0f + cosine});
}

TwoBoneSolution TwoBoneIK::Solve(const TwoBoneChain& chain, const Vector3& target, float weight, const Vector3* hint) {
    TwoBoneSolution unchanged{chain.rootRotation, chain.midRotation};
    weight = std::clamp(weight, 0.0f, 1.0f);
    Vector3 upper = chain.mid - chain.root, lower = chain.tip - chain.mid, toTarget = target - chain.root;
    float upperLength = upper.magnitude(), lowerLength = lower.magnitude();
    if (weight <= 0.0f || upperLength < kTiny || lowerLength < kTiny || toTarget.magnitude() < kTiny) return unchanged;

    // Bend the mid joint so root -> tip spans the (reachable part of the) target distance.
    float reach = std::clamp(toTarget.magnitude(), std::fabs(upperLength - lowerLength), upperLength + lowerLength);
    float oldAngle = std::atan2(Vector3::Cross(upper, lower).magnitude(), -Vector3::Dot(upper, lower));
    float newAngle = TriangleAngle(reach, upperLength, lowerLength);
    Vector3 hintOffset = hint ? *hint - chain.root : Vector3::zero;
    Vector3 axis = BendAxis(upper, lower, toTarget, hint ? &hintOffset : nullptr);
    Quaternion bend = AxisAngleRadians(axis, oldAngle - newAngle);
    Vector3 tip = chain.mid + bend * lower;

    // Swing the whole chain about the root onto the target, then toward the hint.
    Quaternion swing = Align(tip - chain.root, toTarget);
    if (hint) swing = HintTurn(chain.root, chain.root + swing * upper, target, *hint) * swing;

    TwoBoneSolution solved{Quaternion::Normalize(swing * chain.rootRotation),
                           Quaternion::Normalize(swing * bend * chain.midRotation)};
    if (weight >= 1.0f) return solved;
    return {Quaternion::Slerp(chain.rootRotation, solved.rootRotation, weight),
            Quaternion::Slerp(chain.midRotation, solved.midRotation, weight)};
}

}  // namespace platform
