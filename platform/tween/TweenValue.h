#pragma once
// How the tween library blends each kind of value it can animate: floats,
// vectors and colours (per component), rotations (spherically, the short way).
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

template <class T>
struct TweenValue {
    // Unclamped, so elastic and back curves overshoot.
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& base, const T& offset) { return base + offset; }
    // The start of loop `loop` of an incremental tween from a to b.
    static T Step(const T& a, const T& b, int loop) { return a + (b - a) * float(loop); }
};

template <>
struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    // A relative rotation turns on from the start rotation.
    static Quaternion Add(const Quaternion& base, const Quaternion& by) { return base * by; }
    // Each further loop turns once more by the tween's whole rotation.
    static Quaternion Step(const Quaternion& a, const Quaternion& b, int loop) {
        Quaternion by = Quaternion::Inverse(a) * b, q = a;
        for (int i = 0; i < loop; ++i) q = q * by;
        return q;
    }
};

}  // namespace platform
