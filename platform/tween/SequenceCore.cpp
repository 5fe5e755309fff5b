/*
 * Drives nested tweens and callbacks from one timeline. Apply turns eased progress into a timeline
 * time, and Run moves the items there from shown_, the time last shown. When a non-Yoyo loop
 * changes, Apply plays the old pass to its end and rewinds before showing the new time.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace platform {
namespace {

// A nested tween's length on the timeline (an endless one counts once).
double Span(const TweenCore& t) {
    double total = t.timing.TotalDuration();
    return total >= 0.0 ? total : double(t.timing.delay) + t.timing.duration;
}

}  // namespace

void SequenceCore::Insert(float time, TweenCore& tween) {
    tween.owner = this;
    tween.playing = true;
    items_.push_back({time, &tween, {}});
    lastStart_ = time;
    timing.duration = std::max(timing.duration, float(time + Span(tween)));
}

void SequenceCore::InsertCallback(float time, std::function<void()> callback) {
    items_.push_back({time, nullptr, std::move(callback)});
    lastStart_ = time;
    timing.duration = std::max(timing.duration, time);
}

void SequenceCore::ForEachChild(const std::function<void(TweenCore&)>& fn) {
    for (const Item& item : items_)
        if (item.tween) fn(*item.tween);
}

void SequenceCore::Apply(float eased, int loop) {
    double time = double(eased) * timing.duration;
    bool restarted = loop != loop_ && timing.loopType != LoopType::Yoyo;
    if (restarted) {
        Run(timing.duration);  // finish the pass that ended
        // A callback in the finishing pass may have killed the sequence, so nothing more may be
        // shown.
        if (killed) return;
        Rewind();
    }
    loop_ = loop;
    Run(time);
}

void SequenceCore::Run(double time) {
    double from = shown_;
    shown_ = time;
    for (size_t i = 0; i < items_.size() && !killed; ++i) {
        Item& item = items_[i];
        if (!item.tween) {
            // Fires only when time moves forward across the start: 0.4 to 0.6 fires a callback at
            // 0.5, the way back doesn't. Starting from -1 lets one at 0 fire.
            if (from < item.start && item.start <= time && item.callback) item.callback();
            continue;
        }
        TweenCore& t = *item.tween;
        if (t.killed || t.TargetLost() || (time < item.start && !t.started)) continue;
        // A started tween rewound past its start shows its start value.
        double earliest = t.started ? double(t.timing.delay) : 0.0;
        t.GoTo(std::clamp(time - item.start, earliest, Span(t)));
    }
}

void SequenceCore::Rewind() {
    // Goes backwards so that, where tweens share a target, the earliest placed writes its start
    // value last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween && it->tween->started && !it->tween->killed && !it->tween->TargetLost())
            it->tween->GoTo(it->tween->timing.delay);
    shown_ = -1.0;
}

}  // namespace platform
