/*
 * Builds a sequence through its handle: each call fetches the core, which supplies the position
 * for appended and joined items. A stale handle, a handle to another kind of tween or a sequence
 * that has started leaves the timeline unchanged. Building must therefore be finished before the
 * update that reaches the end of the sequence's delay.
 */
#include "platform/tween/TweenSequence.h"

#include "platform/core/Log.h"
#include "platform/tween/SequenceCore.h"

namespace platform {

SequenceCore* TweenSequence::sequence() const {
    auto* s = dynamic_cast<SequenceCore*>(core());
    if (s && s->started) {
        Log::Dev("TweenSequence: a sequence cannot change once it has started");
        return nullptr;
    }
    return s;
}

TweenSequence& TweenSequence::Insert(float time, Tween tween) {
    SequenceCore* s = sequence();
    TweenCore* t = tween.core();
    // A tween can be placed once, and only before it starts; a refused top-level tween keeps
    // running on its own.
    if (!s || !t || t == s || t->owner || t->started) return *this;
    s->Insert(time, *t);  // the manager stops running it on its own
    return *this;
}

TweenSequence& TweenSequence::Append(Tween tween) {
    if (SequenceCore* s = sequence()) Insert(s->end(), tween);
    return *this;
}

TweenSequence& TweenSequence::Join(Tween tween) {
    if (SequenceCore* s = sequence()) Insert(s->lastStart(), tween);
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float time, std::function<void()> fn) {
    if (SequenceCore* s = sequence()) s->InsertCallback(time, std::move(fn));
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
    if (SequenceCore* s = sequence()) s->InsertCallback(s->end(), std::move(fn));
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (SequenceCore* s = sequence()) s->Extend(seconds);
    return *this;
}

}  // namespace platform
