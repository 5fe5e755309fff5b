#pragma once
// A handle to a sequence: tweens and callbacks laid on one timeline. Build it
// right after creating it; the tweens placed in it stop running on their own.
#include "platform/tween/Tween.h"

#include <functional>

namespace platform {

class SequenceCore;

class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(const Tween& handle) : Tween(handle) {}

    // After everything placed so far.
    TweenSequence& Append(Tween tween);
    // At the start of the item placed last.
    TweenSequence& Join(Tween tween);
    // At `time` seconds from the sequence's start.
    TweenSequence& Insert(float time, Tween tween);
    TweenSequence& AppendCallback(std::function<void()> fn);
    TweenSequence& InsertCallback(float time, std::function<void()> fn);
    TweenSequence& AppendInterval(float seconds);

private:
    SequenceCore* sequence() const;
};

}  // namespace platform
