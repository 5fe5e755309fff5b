#pragma once
// Runs what waits on time: timed sequences, calls scheduled by name
// (Invoke/InvokeRepeating) and destroys with a delay.
#include "platform/scene/Ref.h"
#include "platform/scene/Sequence.h"

#include <string>
#include <vector>

namespace platform {

class Component;
struct MethodInfo;

class Scheduler {
public:
    ~Scheduler();

    Coroutine Start(Component& owner, Sequence sequence);
    void Stop(Coroutine c);
    void StopAll(const Component& owner);
    bool IsRunning(Coroutine c) const;
    size_t RunningCount() const { return running_.size(); }

    // False (with a development error) when the component has no method of that name.
    bool Invoke(Component& target, const std::string& method, float delay, float repeatRate = -1.0f);
    void CancelInvoke(const Component& target, const std::string& method);
    void CancelInvoke(const Component& target);
    bool IsInvoking(const Component& target, const std::string& method) const;
    bool IsInvoking(const Component& target) const;

    void DestroyLater(Object& object, float delay);

    // Frame steps: after Update, and at the end of the frame.
    void Tick();
    void TickEndOfFrame();
    void Clear();

private:
    struct Running {
        uint64_t id;
        Ref<Component> owner;
        Sequence::Handle root;
        uint32_t hideCount;  // the owner's hide count at start: hiding it stops the sequence
    };
    bool OwnerGone(const Running& r) const;
    struct Scheduled {
        Ref<Component> target;
        std::string method;
        const MethodInfo* info;
        double due;
        float repeatRate;
        int64_t frame;
        bool cancelled;
    };
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };
    bool Advance(Running& r, bool endOfFrame);
    bool Resume(Running& r, bool endOfFrame);
    bool TakeStopRequest(uint64_t id);
    bool Ready(const Sequence::promise_type& p, bool endOfFrame) const;
    void TickSequences(bool endOfFrame);
    void TickInvokes();
    void TickDestroys();

    std::vector<Running> running_;
    std::vector<Scheduled> scheduled_;
    std::vector<DelayedDestroy> destroys_;
    // Sequences whose step is running now (a step may start or stop sequences, its own too):
    // stopping one of them is carried out once its step has suspended.
    std::vector<uint64_t> executing_;
    std::vector<uint64_t> stopRequests_;
    uint64_t nextId_ = 1;
};

// True while the scheduler runs the end-of-frame step (sequences stamp their waits with it).
bool SchedulerInEndOfFrame();

}  // namespace platform
