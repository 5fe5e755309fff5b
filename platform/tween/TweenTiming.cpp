/*
 * Turns elapsed seconds into a loop index and linear progress without storing anything, so a tween
 * can be moved to any time, forwards or back.
 */
#include "platform/tween/TweenTiming.h"

#include <algorithm>
#include <cmath>

namespace platform {

double TweenTiming::TotalDuration() const {
    if (infinite()) return -1.0;
    // A delay of 0.5 and three loops of 2 seconds give 6.5; 0 loops count as one.
    return double(delay) + double(std::max(duration, 0.0f)) * std::max(loops, 1);
}

TweenTiming::Position TweenTiming::At(double elapsed) const {
    Position p;
    double t = elapsed - delay;
    if (t < 0.0) return p;
    p.started = true;
    const int loopCount = infinite() ? -1 : std::max(loops, 1);
    if (duration <= 0.0f) {
        // An instant tween sits at its end; an endless instant one never finishes.
        p.complete = loopCount > 0;
        p.loop = std::max(loopCount - 1, 0);
    } else {
        // With delay 0.5, duration 2 and three yoyo loops, 3 seconds give t 2.5, leg 1 and
        // progress 0.25, mirrored to 0.75.
        double leg = std::floor(t / duration);
        if (loopCount > 0 && leg >= loopCount) {
            p.complete = true;
            p.loop = loopCount - 1;
        } else {
            p.loop = int(leg);
            p.progress = float((t - leg * duration) / duration);
            bool backward = loopType == LoopType::Yoyo && p.loop % 2 == 1;
            if (backward) p.progress = 1.0f - p.progress;
            return p;
        }
    }
    // An even number of yoyo loops ends back at the start: two loops finish on loop 1 with
    // progress 0.
    bool lastLegBackward = loopType == LoopType::Yoyo && p.loop % 2 == 1;
    p.progress = lastLegBackward ? 0.0f : 1.0f;
    return p;
}

}  // namespace platform
