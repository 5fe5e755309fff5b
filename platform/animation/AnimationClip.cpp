/*
 * Turns keys into a value at a given time, moves playheads and decides which event times a move
 * crosses. Sampling finds the key segment around the time and blends its two ends. Smooth curves
 * need ComputeTangents first, because Sample indexes the tangents unchecked. A looping playhead
 * keeps its unwrapped time: LocalTime wraps it for sampling, while Crossed compares it as it is.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

Vector4 Scaled(const Vector4& v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
Vector4 Sum(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// Cubic Hermite between two keys with tangents in value per second.
Vector4 Hermite(const Vector4& p0, const Vector4& m0, const Vector4& p1, const Vector4& m1, float span, float u) {
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return Sum(Sum(Scaled(p0, h00), Scaled(m0, h10 * span)), Sum(Scaled(p1, h01), Scaled(m1, h11 * span)));
}

// Index i of the segment [times[i], times[i+1]] holding t; starts the search at the hint.
int FindSegment(const std::vector<float>& times, float t, int hint) {
    int last = int(times.size()) - 2;
    int i = std::clamp(hint, 0, last);
    if (times[i] <= t && t <= times[i + 1]) return i;
    // Forward playback often just steps into the next segment, which this test catches without a
    // binary search.
    if (i < last && times[i + 1] <= t && t <= times[i + 2]) return i + 1;
    // With times 0, 1, 2 and t = 0.5, upper_bound finds index 1, so the segment is 0.
    auto it = std::upper_bound(times.begin(), times.end(), t);
    return std::clamp(int(it - times.begin()) - 1, 0, last);
}

}  // namespace

Vector4 ClipCurve::Sample(float time, int& hint) const {
    if (times.empty()) return {};
    if (times.size() == 1 || time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();
    int i = hint = FindSegment(times, time, hint);
    float span = times[i + 1] - times[i];
    // Two keys at the same time leave no span to divide by, so the later one wins.
    float u = span > 0.0f ? (time - times[i]) / span : 1.0f;
    // Smooth rotations are blended as four plain numbers and can leave unit length, hence the
    // Normalize in SampleRotation.
    if (interpolation == KeyInterpolation::Smooth)
        return Hermite(values[i], tangents[i], values[i + 1], tangents[i + 1], span, u);
    if (property == ClipProperty::LocalRotation) {
        const Vector4& a = values[i];
        const Vector4& b = values[i + 1];
        Quaternion q = Quaternion::SlerpUnclamped({a.x, a.y, a.z, a.w}, {b.x, b.y, b.z, b.w}, u);
        return {q.x, q.y, q.z, q.w};
    }
    return Lerp(values[i], values[i + 1], u);
}

Quaternion ClipCurve::SampleRotation(float time, int& hint) const {
    Vector4 v = Sample(time, hint);
    return Quaternion::Normalize({v.x, v.y, v.z, v.w});
}

void ClipCurve::ComputeTangents() {
    const size_t n = values.size();
    tangents.assign(n, Vector4{});
    if (property == ClipProperty::LocalRotation) {
        // Neighbouring keys on the same hemisphere, so the curve takes the short way.
        for (size_t i = 1; i < n; ++i) {
            const Vector4& p = values[i - 1];
            Vector4& q = values[i];
            if (p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w < 0.0f) q = Scaled(q, -1.0f);
        }
    }
    // Slope across both neighbours: values 0 and 6 at times 1 and 3 give a tangent of 3 per
    // second.
    for (size_t i = 1; i + 1 < n; ++i) {
        float span = times[i + 1] - times[i - 1];
        if (span > 0.0f) tangents[i] = Scaled(Sum(values[i + 1], Scaled(values[i - 1], -1.0f)), 1.0f / span);
    }
}

Playhead Playhead::Advanced(double seconds, double length, bool looping) const {
    if (seconds == 0.0) return *this;
    Playhead to{time + seconds, false};
    if (looping && length > 0.0) return to;
    // Arriving at 0 backwards sets beforeStart, so an event at exactly 0 is crossed now and again
    // when playback next moves forward.
    if (to.time <= 0.0) to = {0.0, seconds < 0.0};
    if (to.time > length) to.time = length;
    return to;
}

float Playhead::LocalTime(double length, bool looping) const {
    if (!looping || length <= 0.0) return float(std::clamp(time, 0.0, length));
    // fmod keeps the sign: time -0.5 in a clip of length 2 gives -0.5, shown as 1.5.
    double t = std::fmod(time, length);
    return float(t < 0.0 ? t + length : t);
}

bool AnimationClip::Crossed(double p, const Playhead& from, const Playhead& to) const {
    // A playhead is "past" p when its time is at or beyond p, unless it still sits
    // before the start. An event fires when the move changes that.
    auto past = [p](const Playhead& h) { return h.time > p || (h.time == p && !h.beforeStart); };
    return past(from) != past(to);
}

}  // namespace platform
