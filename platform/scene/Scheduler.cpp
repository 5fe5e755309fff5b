/*
 * Keeps three lists of work that waits on time: coroutine chains, method calls by name and
 * destroys. A sequence enters at Start, which runs its first step at once; later ticks resume the
 * innermost coroutine of its chain when Ready agrees. Steps and called methods may come back into
 * the scheduler, so entries are emptied or marked while a list is walked, and the ticks erase them
 * only afterwards. Stopping a sequence whose step is on the call stack is put off through
 * executing_ and stopRequests_.
 */
#include "platform/scene/Scheduler.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"

#include <algorithm>

namespace platform {
namespace {
bool inEndOfFrame = false;

void Report(const Ref<Component>& owner, std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Error(std::string("sequence of ") + (owner ? owner->typeName() : "?") + " failed: " + ex.what());
    } catch (...) {
        Log::Error("sequence failed with an unknown error");
    }
}

// Frees a sequence and the nested sequences it waits on.
void DestroyChain(Sequence::Handle root) {
    // The child handle lives in the promise, so it is read before destroy frees that promise.
    for (Sequence::Handle h = root; h;) {
        Sequence::Handle child = h.promise().child;
        h.destroy();
        h = child;
    }
}
}  // namespace

bool SchedulerInEndOfFrame() { return inEndOfFrame; }

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    for (auto& r : running_) {
        DestroyChain(r.root);
        r.root = {};
    }
    running_.clear();
    stopRequests_.clear();
    scheduled_.clear();
    destroys_.clear();
}

// The first step runs before the entry joins running_, so a sequence that finishes in it is not
// stored, yet still gets a valid id. The hide count is taken before that step, so a step that
// hides its own owner ends the sequence at the next tick.
Coroutine Scheduler::Start(Component& owner, Sequence sequence) {
    Sequence::Handle h = sequence.Release();
    if (!h) return {};
    Running r{nextId_++, Ref<Component>(owner), h, owner.hideCount_};
    if (!Advance(r, false)) return Coroutine{r.id};
    running_.push_back(r);
    return Coroutine{r.id};
}

bool Scheduler::Ready(const Sequence::promise_type& p, bool endOfFrame) const {
    // A wait begun in Update of frame 10 ends at the end of frame 10. One begun during that
    // end-of-frame step is held until the end of frame 11; otherwise a loop on EndOfFrame would
    // never leave Resume.
    if (p.wait == WaitKind::EndOfFrame) return endOfFrame && (p.frame < Time::frameCount || !p.inEndOfFrame);
    // The other waits need a later frame, so even WaitForSeconds of 0 costs one frame.
    if (endOfFrame || p.frame >= Time::frameCount) return false;
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return Time::time >= p.until;
        case WaitKind::Realtime: return Time::realtimeSinceStartup >= p.until;
        case WaitKind::Until: return p.predicate && p.predicate();
        case WaitKind::While: return !p.predicate || !p.predicate();
        default: return false;
    }
}

bool Scheduler::Advance(Running& r, bool endOfFrame) {
    executing_.push_back(r.id);
    bool alive = Resume(r, endOfFrame);
    executing_.pop_back();
    return alive;
}

bool Scheduler::TakeStopRequest(uint64_t id) {
    auto it = std::find(stopRequests_.begin(), stopRequests_.end(), id);
    if (it == stopRequests_.end()) return false;
    stopRequests_.erase(it);
    return true;
}

// Resumes the innermost running sequence of the chain for as long as what it waits
// for has happened. Returns false when the whole chain has finished or was stopped.
bool Scheduler::Resume(Running& r, bool endOfFrame) {
    // A new coroutine is suspended before its body and has no wait to satisfy, so its first resume
    // bypasses Ready.
    bool first = r.root.promise().wait == WaitKind::None && !r.root.done();
    while (true) {
        Sequence::Handle parent;
        Sequence::Handle leaf = r.root;
        while (leaf.promise().child) {
            parent = leaf;
            leaf = leaf.promise().child;
        }
        auto& p = leaf.promise();
        if (leaf.done()) {
            std::exception_ptr error = p.error;
            leaf.destroy();
            if (!parent) {
                r.root = {};
                if (error) Report(r.owner, error);
                return false;
            }
            // Unlinked first, so that the next walk, or DestroyChain, ends at the parent instead
            // of the freed child.
            parent.promise().child = {};
            parent.promise().wait = WaitKind::None;
            if (error) {
                // The failure ends the whole chain.
                Report(r.owner, error);
                DestroyChain(r.root);
                r.root = {};
                return false;
            }
            // The parent goes on in the same step in which the child ended, without losing a
            // frame.
            parent.resume();
        } else {
            if (!first && !Ready(p, endOfFrame)) return true;
            first = false;
            p.wait = WaitKind::None;
            p.predicate = nullptr;
            leaf.resume();
        }
        if (TakeStopRequest(r.id)) {  // the step stopped its own sequence
            DestroyChain(r.root);
            r.root = {};
            return false;
        }
    }
}

void Scheduler::TickSequences(bool endOfFrame) {
    inEndOfFrame = endOfFrame;
    size_t count = running_.size();
    for (size_t i = 0; i < count && i < running_.size(); ++i) {
        Running& r = running_[i];
        if (!r.root) continue;
        if (OwnerGone(r)) {
            Sequence::Handle dead = r.root;
            // Emptied before the frames are freed, so that code run by their destructors already
            // sees this sequence as ended.
            r.root = {};
            DestroyChain(dead);
            continue;
        }
        Running copy = r;  // Advance may start new sequences and grow running_
        bool alive = Advance(copy, endOfFrame);
        // Written back by index, since r may dangle once running_ has grown.
        running_[i].root = alive ? copy.root : Sequence::Handle{};
    }
    inEndOfFrame = false;
    running_.erase(std::remove_if(running_.begin(), running_.end(), [](const Running& r) { return !r.root; }),
                   running_.end());
}

void Scheduler::Stop(Coroutine c) {
    // A coroutine cannot be destroyed while it executes, so Stop only leaves a request, which
    // Resume takes up after the step suspends.
    if (std::find(executing_.begin(), executing_.end(), c.id) != executing_.end()) {
        if (!std::count(stopRequests_.begin(), stopRequests_.end(), c.id)) stopRequests_.push_back(c.id);
        return;
    }
    for (auto& r : running_)
        if (r.id == c.id && r.root) {
            DestroyChain(r.root);
            r.root = {};
        }
}

void Scheduler::StopAll(const Component& owner) {
    for (auto& r : running_)
        if (r.root && r.owner.get() == &owner) Stop(Coroutine{r.id});
}

bool Scheduler::IsRunning(Coroutine c) const {
    return std::any_of(running_.begin(), running_.end(),
                       [&](const Running& r) { return r.id == c.id && r.root && !OwnerGone(r); });
}

// Comparing counts instead of the current state also catches an owner that was hidden and shown
// again between two ticks.
bool Scheduler::OwnerGone(const Running& r) const {
    Component* owner = r.owner.get();
    return !owner || owner->hideCount_ != r.hideCount;
}

bool Scheduler::Invoke(Component& target, const std::string& method, float delay, float repeatRate) {
    const MethodInfo* info = Registry().FindMethod(target, method, ArgKind::None);
    if (!info) {
        Log::Error("Invoke: " + target.typeName() + " on \"" + target.gameObject().name +
                   "\" has no method \"" + method + "\"");
        return false;
    }
    // The frame stamp holds the call back to a later frame even with no delay, and a negative
    // delay counts as 0.
    scheduled_.push_back({Ref<Component>(target), method, info, Time::time + double(std::max(0.0f, delay)),
                          repeatRate, Time::frameCount, false});
    return true;
}

// Only marks the entries: a method that TickInvokes is running may call this, and erasing would
// shift the indices of that loop.
void Scheduler::CancelInvoke(const Component& target, const std::string& method) {
    for (auto& s : scheduled_)
        if (s.target.get() == &target && s.method == method) s.cancelled = true;
}

void Scheduler::CancelInvoke(const Component& target) {
    for (auto& s : scheduled_)
        if (s.target.get() == &target) s.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& target, const std::string& method) const {
    return std::any_of(scheduled_.begin(), scheduled_.end(), [&](const Scheduled& s) {
        return !s.cancelled && s.target.get() == &target && s.method == method;
    });
}

bool Scheduler::IsInvoking(const Component& target) const {
    return std::any_of(scheduled_.begin(), scheduled_.end(),
                       [&](const Scheduled& s) { return !s.cancelled && s.target.get() == &target; });
}

void Scheduler::TickInvokes() {
    size_t count = scheduled_.size();
    for (size_t i = 0; i < count; ++i) {
        Scheduled& s = scheduled_[i];
        if (s.cancelled || !s.target) {
            s.cancelled = true;
            continue;
        }
        if (Time::time < s.due || s.frame >= Time::frameCount) continue;
        // The next due time counts from the last one, not from now, so late ticks cause no drift:
        // due 1.0 with rate 0.5 at time 2.2 moves to 1.5, then 2.0, then 2.5, one call per tick.
        // This is done before the call, so a cancel from inside the method holds.
        if (s.repeatRate > 0)
            s.due += double(s.repeatRate);
        else
            s.cancelled = true;
        Component* target = s.target.get();
        const MethodInfo* info = s.info;
        info->call(*target, MethodArg{});  // may schedule more (scheduled_ may grow)
    }
    scheduled_.erase(
        std::remove_if(scheduled_.begin(), scheduled_.end(), [](const Scheduled& s) { return s.cancelled; }),
        scheduled_.end());
}

void Scheduler::DestroyLater(Object& object, float delay) {
    destroys_.push_back({Ref<Object>(&object), Time::time + double(delay)});
}

void Scheduler::TickDestroys() {
    if (destroys_.empty()) return;
    // Due entries are collected and dropped before anything is destroyed, so Destroy runs when
    // destroys_ is no longer being walked.
    std::vector<Object*> due;
    for (auto& d : destroys_)
        if (d.object && Time::time >= d.due) {
            due.push_back(d.object.get());
            d.object.reset();
        }
    destroys_.erase(std::remove_if(destroys_.begin(), destroys_.end(), [](const DelayedDestroy& d) { return !d.object; }),
                    destroys_.end());
    for (Object* o : due) Engine::Current().Destroy(o, 0.0f);
}

// Destroys come last, so an object due in this tick still gets its sequences and calls first.
void Scheduler::Tick() {
    TickSequences(false);
    TickInvokes();
    TickDestroys();
}

void Scheduler::TickEndOfFrame() { TickSequences(true); }

}  // namespace platform

