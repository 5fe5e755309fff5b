#pragma once
#include "platform/core/MainThread.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

enum class TaskStatus { Pending, Completed, Faulted, Canceled };

// The answer of an asynchronous service call. The service completes it later;
// continuations always run on the main thread, posted through MainThread::Post (so
// never inside the call that registers them). A timed sequence can also wait on it
// (IsDone). Copies share one state.
template <class T = void>
class Task {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Continuation = std::function<void(const Task&)>;

    Task() : state_(std::make_shared<State>()) {}

    TaskStatus status() const { return state_->status; }
    bool IsDone() const { return state_->status != TaskStatus::Pending; }
    bool IsCompleted() const { return state_->status == TaskStatus::Completed; }
    bool IsFaulted() const { return state_->status == TaskStatus::Faulted; }
    bool IsCanceled() const { return state_->status == TaskStatus::Canceled; }
    const Value& Result() const { return state_->value; }
    const std::string& Error() const { return state_->error; }

    void ContinueOnMainThread(Continuation next) const {
        if (IsDone())
            Post(std::move(next));
        else
            state_->continuations.push_back(std::move(next));
    }

    // The service side.
    // A task finishes once: later calls change nothing.
    void Complete(Value value = {}) const {
        if (IsDone()) return;
        state_->value = std::move(value);
        Finish(TaskStatus::Completed);
    }
    void Fail(std::string error) const {
        if (IsDone()) return;
        state_->error = std::move(error);
        Finish(TaskStatus::Faulted);
    }
    void Cancel() const { Finish(TaskStatus::Canceled); }

private:
    struct State {
        TaskStatus status = TaskStatus::Pending;
        Value value{};
        std::string error;
        std::vector<Continuation> continuations;
    };

    void Finish(TaskStatus status) const {
        if (IsDone()) return;
        state_->status = status;
        auto waiting = std::exchange(state_->continuations, {});
        for (auto& next : waiting) Post(std::move(next));
    }
    void Post(Continuation next) const {
        MainThread::Post([task = *this, next = std::move(next)] { next(task); });
    }

    std::shared_ptr<State> state_;
};

}  // namespace platform
