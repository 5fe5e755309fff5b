#pragma once
// An animation clip: keyframed local position, rotation and scale of named
// descendants of the animated object, plus events that call methods by name.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/scene/MethodArg.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace platform {

enum class ClipProperty { LocalPosition, LocalRotation, LocalScale };
enum class KeyInterpolation { Linear, Smooth };

// One animated property of one bone. Rotation values are quaternions (x, y, z, w);
// position and scale use x, y, z. Smooth curves carry a tangent per key.
struct ClipCurve {
    std::string path;  // below the animated object, "Hips/Spine"; "" is the object itself
    ClipProperty property = ClipProperty::LocalPosition;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    std::vector<float> times;
    std::vector<Vector4> values;
    std::vector<Vector4> tangents;

    // Value at `time` (held before the first and after the last key). `hint` remembers
    // the key segment of the last call, so playing forward finds the segment at once.
    Vector4 Sample(float time, int& hint) const;
    Vector3 SampleVector(float time, int& hint) const { return Sample(time, hint); }
    Quaternion SampleRotation(float time, int& hint) const;
    // Fills the tangents of a smooth curve from its keys (Catmull-Rom, flat at the ends).
    void ComputeTangents();
};

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    MethodArg arg;
};

// Where playback stands in a clip: seconds from the clip's start (beyond the length
// or below zero for looping clips, which repeat). `beforeStart` marks a playhead that
// has not yet passed time 0 (a state just entered, or rewound onto its start), so an
// event at exactly 0 still lies ahead of it.
struct Playhead {
    double time = 0.0;
    bool beforeStart = true;

    // Moved by `seconds` (negative: backwards) through a clip of `length` seconds.
    // Looping playback runs on without bound; other playback stops at 0 and at the length.
    Playhead Advanced(double seconds, double length, bool looping) const;
    // The clip-local time shown (wrapped into [0, length] when looping).
    float LocalTime(double length, bool looping) const;
};

class AnimationClip {
public:
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;  // sorted by time

    // Calls fire(eventIndex) once for every event the move from `from` to `to` crosses,
    // in playback order: forward or backward, once per loop when a move spans several.
    template <class F>
    void ForEachCrossedEvent(const Playhead& from, const Playhead& to, bool looping, F&& fire) const;

private:
    bool Crossed(double p, const Playhead& from, const Playhead& to) const;
};

template <class F>
void AnimationClip::ForEachCrossedEvent(const Playhead& from, const Playhead& to, bool looping, F&& fire) const {
    if (events.empty() || (from.time == to.time && from.beforeStart == to.beforeStart)) return;
    const bool forward = to.time > from.time || (to.time == from.time && from.beforeStart);
    const int n = int(events.size());
    if (!looping || length <= 0.0f) {
        for (int i = 0; i < n; ++i) {
            int e = forward ? i : n - 1 - i;
            if (Crossed(events[e].time, from, to)) fire(e);
        }
        return;
    }
    // Each event repeats once per loop: occurrences at time + k * length.
    const double lo = std::min(from.time, to.time), hi = std::max(from.time, to.time);
    const long long kMin = (long long)std::floor(lo / length) - 1, kMax = (long long)std::floor(hi / length);
    for (long long step = 0; step <= kMax - kMin; ++step) {
        long long k = forward ? kMin + step : kMax - step;
        for (int i = 0; i < n; ++i) {
            int e = forward ? i : n - 1 - i;
            if (Crossed(events[e].time + double(k) * length, from, to)) fire(e);
        }
    }
}

}  // namespace platform
