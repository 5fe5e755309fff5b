#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// The simulated latency of the outside services. Work is due a number of seconds of
// real frame time from now; Update(dt) is called once per frame on the main thread
// (the services' frame hook) and runs, in due order, what has fallen due. Counting
// frame time instead of wall-clock time keeps headless runs reproducible bit for bit.
// Work scheduled while Update runs waits for the next Update, even with no delay.
class ServiceClock {
public:
    void After(double seconds, std::function<void()> work);
    void Update(double deltaSeconds);
    double now() const { return now_; }
    size_t pending() const { return queue_.size(); }
    void Clear();

private:
    struct Item {
        double due;
        uint64_t serial;
        std::function<void()> work;
    };
    std::vector<Item> queue_;
    double now_ = 0.0;
    uint64_t serial_ = 0;
};

// Held by a service whose work waits on the clock or the main-thread queue:
// work wrapped with Guard is skipped once the service is gone (replaced or reset).
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class F>
    auto Guard(F work) const {
        return [alive = std::weak_ptr<const int>(token_), work = std::move(work)](auto&&... args) mutable {
            if (!alive.expired()) work(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace platform
