#pragma once
// A handle to a tween: configure it right after creating it, control it later.
// Every call on a handle whose tween has ended does nothing, so handles may be
// kept freely. A sequence can `co_await` a handle: it waits until IsDone().
#include "platform/tween/Easing.h"
#include "platform/tween/TweenTiming.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class Object;
class TweenCore;

class Tween {
public:
    Tween() = default;
    Tween(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops -1 plays forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs in real time, on through time scale 0.
    Tween& SetUpdate(bool realTime);
    Tween& SetId(std::string id);
    // Ties the tween to an object: it stops when the object is destroyed and Kill(target) finds it.
    Tween& SetTarget(const Object& target);
    // The end value becomes an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);

    // Stops it; with complete = true it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const;   // exists and has not ended
    bool IsPlaying() const;  // active and not paused
    bool IsDone() const { return !IsActive(); }
    float Duration() const;  // delay and every loop; -1 when endless
    float Elapsed() const;

    TweenCore* core() const;

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace platform
