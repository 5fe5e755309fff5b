#pragma once
// One running tween as the tween manager keeps it: timing, easing, callbacks and
// the property it drives (in a subclass). Game code holds `Tween` handles instead.
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenTiming.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    TweenTiming timing;
    Ease ease = Ease::Unset;
    bool realTime = false;
    std::string id;
    Ref<Object> target;
    bool hasTarget = false;
    std::function<void()> onStart, onUpdate, onComplete;

    bool playing = true;
    bool started = false;
    bool complete = false;
    bool killed = false;
    TweenCore* owner = nullptr;  // the sequence that plays this tween; null at top level
    uint32_t slot = 0;           // the manager's slot
    double elapsed = 0.0;

    // Moves the clock on and applies the value; fires the callbacks due.
    void Update(double seconds) { GoTo(elapsed + seconds); }
    // Moves to `time` seconds after creation (delay included).
    void GoTo(double time);
    // Jumps to the end now (endless tweens: the end of one loop) and completes.
    void Complete();
    // The tween's target was destroyed: it must not touch it again.
    bool TargetLost() const { return hasTarget && !target; }

    // Makes the end value an offset from the start value (value tweens only).
    virtual void SetRelative(bool) {}
    // Nested tweens and callbacks of a sequence (for releasing them with it).
    virtual void ForEachChild(const std::function<void(TweenCore&)>&) {}

protected:
    // Called once when the delay is over, before the first Apply (start values are taken here).
    virtual void Begin() {}
    // Shows the value at eased progress `eased` of loop `loop`.
    virtual void Apply(float eased, int loop) = 0;

private:
    void Finish();
};

}  // namespace platform
