#pragma once
// Timed sequences: C++20 coroutines returned by component methods and started
// with MonoBehaviour::StartCoroutine. The first step runs inside StartCoroutine;
// afterwards the scheduler resumes them when what they wait for has happened.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

struct WaitForSeconds { float seconds; };           // game time (stops at time scale 0)
struct WaitForSecondsRealtime { float seconds; };   // real time
struct NextFrame {};                                // resume in the next frame
struct EndOfFrame {};                               // resume at the end of this frame
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };

enum class WaitKind : uint8_t { None, Seconds, Realtime, NextFrame, Until, While, EndOfFrame, Child };

template <class T>
concept Completable = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};
template <class T>
concept CompletablePtr = requires(const T& t) {
    { t->IsDone() } -> std::convertible_to<bool>;
};

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;
        int64_t frame = 0;    // frame in which it suspended
        bool inEndOfFrame = false;  // suspended during the end-of-frame step
        std::function<bool()> predicate;
        Handle child;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        template <Completable T>
        std::suspend_always await_transform(const T& operation) {
            return await_transform(WaitUntil{[&operation] { return bool(operation.IsDone()); }});
        }
        template <CompletablePtr T>
        std::suspend_always await_transform(T operation) {
            return await_transform(WaitUntil{[op = std::move(operation)] { return bool(op->IsDone()); }});
        }
        struct ChildAwaiter {
            promise_type* parent;
            bool await_ready() const noexcept { return !parent->child; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        // A nested sequence starts at once; the caller goes on when it has finished.
        ChildAwaiter await_transform(Sequence child);

    private:
        std::suspend_always Suspend(WaitKind kind);
    };

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return bool(handle_); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

// Handle of a started sequence (for StopCoroutine). Empty when nothing was started.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

}  // namespace platform
