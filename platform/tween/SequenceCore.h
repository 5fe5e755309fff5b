#pragma once
// A sequence as the manager keeps it: nested tweens and callbacks placed on one
// timeline. The sequence's own clock, delay, loops and ease drive them all.
#include "platform/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // Places a tween at `time` seconds on the timeline (the sequence now plays it).
    void Insert(float time, TweenCore& tween);
    void InsertCallback(float time, std::function<void()> callback);
    // The end of the timeline; Append places here.
    float end() const { return timing.duration; }
    void Extend(float seconds) { timing.duration += seconds; }
    // Start time of the last placed item (Join places there).
    float lastStart() const { return lastStart_; }
    void ForEachChild(const std::function<void(TweenCore&)>& fn) override;

protected:
    void Apply(float eased, int loop) override;

private:
    struct Item {
        float start;
        TweenCore* tween;  // null for callbacks
        std::function<void()> callback;
    };
    // Plays the timeline from the last shown time to `time`.
    void Run(double time);
    void Rewind();

    std::vector<Item> items_;
    float lastStart_ = 0.0f;
    double shown_ = -1.0;  // timeline time last shown; -1 before the start of a loop
    int loop_ = 0;
};

}  // namespace platform
