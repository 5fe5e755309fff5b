#pragma once
// Event<Args...>: a multicast event. Add returns a token for Remove. Raising is
// safe while handlers are added or removed: handlers added during a raise wait
// for the next one, handlers removed during a raise are not called.
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler, const void* owner = nullptr) {
        EventToken t{nextId_++};
        entries_.push_back({t.id, owner, {}, std::move(handler), false});
        return t;
    }
    // Subscribes a member function; Remove(instance, fn) takes it off again.
    template <class T>
    EventToken Add(T* instance, void (T::*fn)(Args...)) {
        EventToken t = Add([instance, fn](Args... a) { (instance->*fn)(a...); }, instance);
        entries_.back().method = MethodKey(fn);
        return t;
    }
    void Remove(EventToken t) {
        for (auto& e : entries_)
            if (e.id == t.id) Drop(e);
    }
    template <class T>
    void Remove(T* instance, void (T::*fn)(Args...)) {
        auto key = MethodKey(fn);
        for (auto& e : entries_)
            if (!e.removed && e.owner == instance && e.method == key) {
                Drop(e);
                return;
            }
    }
    // Removes every handler added with this owner.
    void RemoveOwner(const void* owner) {
        for (auto& e : entries_)
            if (!e.removed && e.owner == owner) Drop(e);
    }
    void Clear() {
        for (auto& e : entries_) Drop(e);
    }

    void Invoke(Args... args) {
        ++depth_;
        size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            // Entries stay in place during a raise (a deque does not move them on Add),
            // so a handler may remove itself or add others while it runs.
            Entry& e = entries_[i];
            if (!e.removed) e.handler(args...);
        }
        if (--depth_ == 0 && dirty_) Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

    size_t Count() const {
        size_t n = 0;
        for (const auto& e : entries_) n += e.removed ? 0 : 1;
        return n;
    }
    bool empty() const { return Count() == 0; }

private:
    struct Entry {
        uint64_t id;
        const void* owner;
        std::array<unsigned char, 16> method;
        Handler handler;
        bool removed = false;
    };
    template <class F>
    static std::array<unsigned char, 16> MethodKey(F fn) {
        static_assert(sizeof(F) <= 16);
        std::array<unsigned char, 16> key{};
        std::memcpy(key.data(), &fn, sizeof(F));
        return key;
    }
    void Drop(Entry& e) {
        e.removed = true;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        dirty_ = false;
    }

    std::deque<Entry> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace platform
