#pragma once

#include <cmath>

#include "platform/math/Mathf.h"

// Algorithms shared by Vector2, Vector3 and Vector4. V provides static Dot,
// sqrMagnitude(), magnitude(), the arithmetic operators and a static zero.
namespace platform::detail {

template <class V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <class V>
V ClampMagnitude(const V& vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return vector;
    return vector / std::sqrt(sqrLength) * maxLength;
}

// Projection of vector onto the line along onNormal; zero for a zero normal.
template <class V>
V Project(const V& vector, const V& onNormal) {
    const float sqrLength = V::Dot(onNormal, onNormal);
    if (sqrLength < 1.17549435e-38f) return V::zero;
    return onNormal * (V::Dot(vector, onNormal) / sqrLength);
}

// Unsigned angle in degrees; 0 when either vector is (nearly) zero.
template <class V>
float Angle(const V& from, const V& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

// Critically damped spring toward target, limited to maxSpeed, never passing
// the target. A zero deltaTime changes nothing.
template <class V>
V SmoothDamp(const V& current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTarget = target;
    const V change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const V temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = V::zero;
    }
    return output;
}

}  // namespace platform::detail
