/*
 * Moves a tween to a point in time: timing gives loop and progress, easing bends the progress,
 * Apply shows the value and callbacks follow. Begin runs once, before the first Apply. Completion
 * marks a top-level tween killed but leaves a nested one to its sequence.
 */
#include "platform/tween/TweenCore.h"

namespace platform {

void TweenCore::GoTo(double time) {
    if (killed) return;
    elapsed = time;
    TweenTiming::Position p = timing.At(time);
    if (!p.started) return;
    if (!started) {
        started = true;
        Begin();
        if (onStart) onStart();
        if (killed) return;
    }
    Apply(Easing::Evaluate(ease, p.progress), p.loop);
    if (onUpdate) onUpdate();
    // The callback may have killed the tween, which must then not complete.
    if (killed) return;
    if (p.complete && !complete) {
        Finish();
    } else if (!p.complete) {
        complete = false;  // a nested tween rewound by its sequence plays again
    }
}

void TweenCore::Complete() {
    if (killed || complete) return;
    if (!timing.infinite()) {
        GoTo(timing.TotalDuration());
        return;
    }
    if (!started) {
        started = true;
        Begin();
        if (onStart) onStart();
    }
    Apply(Easing::Evaluate(ease, 1.0f), 0);
    Finish();
}

void TweenCore::Finish() {
    // Set before the callback, so a Complete() call from inside it returns at once.
    complete = true;
    if (onComplete) onComplete();
    if (!owner) killed = true;  // top-level tweens end with their completion
}

}  // namespace platform
