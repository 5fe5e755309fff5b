/*
 * Forwards each call on a handle to the tween it names, looked up again through the manager every
 * time. No pointer is kept between calls, so a stale or default handle resolves to null and the
 * call falls through. Setters store their value in the tween and return the handle, so calls
 * chain.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenManager.h"

namespace platform {

TweenCore* Tween::core() const {
    TweenCore* t = TweenManager::Instance().Resolve(slot_, generation_);
    // A killed tween stays in its slot until the manager collects it, so its generation still
    // matches; the flag hides it at once.
    return t && !t->killed ? t : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* t = core()) t->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* t = core()) t->timing.delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenCore* t = core()) {
        // Any negative count becomes -1, so -5 is endless too; 0 is kept, and the timing plays it
        // as one loop.
        t->timing.loops = loops < 0 ? -1 : loops;
        t->timing.loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (TweenCore* t = core()) t->realTime = realTime;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (TweenCore* t = core()) t->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (TweenCore* t = core()) {
        t->target = const_cast<Object*>(&target);
        t->hasTarget = true;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenCore* t = core()) t->SetRelative(relative);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (TweenCore* t = core()) t->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (TweenCore* t = core()) t->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenCore* t = core()) t->onComplete = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    TweenCore* t = core();
    if (!t) return;
    if (complete) t->Complete();
    t->killed = true;
}

void Tween::Complete() {
    if (TweenCore* t = core()) t->Complete();
}

void Tween::Pause() {
    if (TweenCore* t = core()) t->playing = false;
}

void Tween::Play() {
    if (TweenCore* t = core()) t->playing = true;
}

bool Tween::IsActive() const {
    TweenCore* t = core();
    // A completed nested tween stays active, as its sequence may rewind it; a top-level one counts
    // as ended already inside its own OnComplete.
    return t && !(t->complete && !t->owner);
}

bool Tween::IsPlaying() const { return IsActive() && core()->playing; }

float Tween::Duration() const {
    TweenCore* t = core();
    return t ? float(t->timing.TotalDuration()) : 0.0f;
}

float Tween::Elapsed() const {
    TweenCore* t = core();
    return t ? float(t->elapsed) : 0.0f;
}

}  // namespace platform
