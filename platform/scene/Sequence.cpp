/*
 * Turns each co_await into fields of the promise (a wait kind with a deadline or predicate, or a
 * link to a nested sequence) that the scheduler reads to decide when to resume.
 */
#include "platform/scene/Sequence.h"

#include "platform/core/Time.h"
#include "platform/scene/Scheduler.h"

namespace platform {

std::suspend_always Sequence::promise_type::Suspend(WaitKind kind) {
    wait = kind;
    frame = Time::frameCount;
    inEndOfFrame = SchedulerInEndOfFrame();
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(WaitForSeconds w) {
    until = Time::time + double(w.seconds);
    return Suspend(WaitKind::Seconds);
}

std::suspend_always Sequence::promise_type::await_transform(WaitForSecondsRealtime w) {
    until = Time::realtimeSinceStartup + double(w.seconds);
    return Suspend(WaitKind::Realtime);
}

std::suspend_always Sequence::promise_type::await_transform(NextFrame) { return Suspend(WaitKind::NextFrame); }

std::suspend_always Sequence::promise_type::await_transform(EndOfFrame) { return Suspend(WaitKind::EndOfFrame); }

std::suspend_always Sequence::promise_type::await_transform(WaitUntil w) {
    predicate = std::move(w.predicate);
    return Suspend(WaitKind::Until);
}

std::suspend_always Sequence::promise_type::await_transform(WaitWhile w) {
    predicate = std::move(w.predicate);
    return Suspend(WaitKind::While);
}

Sequence::promise_type::ChildAwaiter Sequence::promise_type::await_transform(Sequence child) {
    Handle h = child.Release();
    if (!h) return ChildAwaiter{this};
    // Runs the child up to its first suspension. If it finishes here, child stays empty, so
    // await_ready is true and the caller goes on without suspending.
    h.resume();
    if (h.done()) {
        std::exception_ptr e = h.promise().error;
        h.destroy();
        // Thrown inside the parent's body, which can catch it, unlike a failure in a later step of
        // the child.
        if (e) std::rethrow_exception(e);
        return ChildAwaiter{this};
    }
    this->child = h;
    wait = WaitKind::Child;
    return ChildAwaiter{this};
}

}  // namespace platform
