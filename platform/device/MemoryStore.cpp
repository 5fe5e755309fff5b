/*
 * Implements key lookup and changes on an in-memory map.
 */
#include "platform/device/MemoryStore.h"

namespace platform {

const StoreValue* MemoryStore::Find(std::string_view key) const {
    auto it = entries_.find(key);
    // The pointer leads into entries_, so deleting the key ends its validity.
    return it == entries_.end() ? nullptr : &it->second;
}

void MemoryStore::Set(std::string_view key, StoreValue value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // The key is copied only for a new entry.
        entries_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

void MemoryStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
}

}  // namespace platform
