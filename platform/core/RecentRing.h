#pragma once
// The latest entries of a stream that never ends (what a simulator was told, which clips
// started), kept for tests to read: at most `capacity` entries, the oldest dropped first,
// so a long run holds a fixed amount however long it plays.
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

template <class T>
class RecentRing {
public:
    explicit RecentRing(size_t capacity) : capacity_(capacity) {}

    void Push(T item) {
        if (items_.size() < capacity_) {
            items_.push_back(std::move(item));
            return;
        }
        if (capacity_ == 0) return;
        items_[oldest_] = std::move(item);
        oldest_ = (oldest_ + 1) % capacity_;
    }
    // Oldest first.
    std::vector<T> Items() const {
        std::vector<T> ordered(items_.begin() + long(oldest_), items_.end());
        ordered.insert(ordered.end(), items_.begin(), items_.begin() + long(oldest_));
        return ordered;
    }
    size_t size() const { return items_.size(); }
    size_t capacity() const { return capacity_; }
    void Clear() {
        items_.clear();
        oldest_ = 0;
    }

private:
    size_t capacity_;
    std::vector<T> items_;
    size_t oldest_ = 0;  // where the oldest entry sits once the ring is full
};

}  // namespace platform
