#pragma once
// A run-wide serial number that a copy does not inherit: a copied material
// is a new material to the GPU caches and batches, and assigning one
// material's look to another keeps the target's identity.
#include <atomic>
#include <cstdint>

namespace platform {

class UniqueId {
public:
    UniqueId() : value_(Next()) {}
    UniqueId(const UniqueId&) : UniqueId() {}
    UniqueId& operator=(const UniqueId&) { return *this; }
    std::uint64_t value() const { return value_; }

private:
    static std::uint64_t Next() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
    std::uint64_t value_;
};

}  // namespace platform
