/*
 * Keeps delayed work in an unsorted queue and runs what is due as frame time advances. After
 * stamps each item with a due time and a serial, and Update uses both to order the items it runs.
 */
#include "platform/services/ServiceClock.h"

#include <algorithm>

namespace platform {

void ServiceClock::After(double seconds, std::function<void()> work) {
    queue_.push_back({now_ + std::max(0.0, seconds), serial_++, std::move(work)});
}

void ServiceClock::Update(double deltaSeconds) {
    now_ += deltaSeconds;
    auto notDue = std::stable_partition(queue_.begin(), queue_.end(),
                                        [this](const Item& item) { return item.due <= now_; });
    // Due items leave the queue before any of them runs, so work that calls After can't disturb
    // this loop.
    std::vector<Item> due(std::make_move_iterator(queue_.begin()), std::make_move_iterator(notDue));
    queue_.erase(queue_.begin(), notDue);
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        // The serial breaks ties: two items due at 1.5 run in the order they were scheduled.
        return a.due != b.due ? a.due < b.due : a.serial < b.serial;
    });
    for (auto& item : due) item.work();
}

void ServiceClock::Clear() {
    queue_.clear();
    now_ = 0.0;
}

}  // namespace platform
