#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// One stored value: a 32-bit signed integer or a text.
using StoreValue = std::variant<int32_t, std::string>;
// Every key of a store, sorted by key (lookups take a string_view without copying).
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

// A persistent key-value store of integers and texts. Implementations provide the
// five primitives; the typed reads and writes the game uses are built on them here.
// Reads never fail: a key that is absent, or holds the other type, reads as the default.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;

    virtual const StoreValue* Find(std::string_view key) const = 0;
    virtual const StoreEntries& Entries() const = 0;
    virtual void Set(std::string_view key, StoreValue value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Pushes every write to durable storage; false when some write has not reached it.
    virtual bool Flush() = 0;
    // The last chance before the program ends: writes everything still pending, waiting a
    // while for a lock held elsewhere. Returns why some progress is not on disk (empty when
    // all of it is); a store that never had a disk has nothing to lose.
    virtual std::string Save() { return {}; }
    // While held (calls nest), writes wait; the last release writes them all together, so
    // after a crash either every one of them is stored or none. A memory store has nothing to hold.
    virtual void HoldWrites() {}
    virtual void ReleaseWrites() {}

    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
};

}  // namespace platform
