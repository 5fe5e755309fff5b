#pragma once
// One key of the progress store with its value type and the default its readers get
// while the key was never written. An int key only reads and writes ints and a text
// key only text, so a value can never be taken as the other type by mistake; a key
// that holds the other type (written by an older build or by hand) reads as the
// default, as every absent key does.
#include "platform/device/ProgressStore.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

template <class T>
class StoreKey {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::string>, "the store keeps ints and text");

public:
    StoreKey(std::string name, T fallback) : name_(std::move(name)), fallback_(std::move(fallback)) {}

    const std::string& name() const { return name_; }
    const T& fallback() const { return fallback_; }

    T Get() const { return GetOr(fallback_); }
    // For the few readers that pass a default of their own.
    T GetOr(const T& fallback) const {
        if constexpr (std::is_same_v<T, int>)
            return platform::ProgressStore::GetInt(name_, fallback);
        else
            return platform::ProgressStore::GetString(name_, fallback);
    }
    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, int>)
            platform::ProgressStore::SetInt(name_, value);
        else
            platform::ProgressStore::SetString(name_, value);
    }
    // True once the key has been written.
    bool IsSet() const { return platform::ProgressStore::HasKey(name_); }

private:
    std::string name_;
    T fallback_;
};

// A key of the game's own catalogue (declared once in StoreKeys.h): it enters itself in
// the list the `store` command checks names and types against.
template <class T>
class FixedKey : public StoreKey<T> {
public:
    FixedKey(std::string name, T fallback) : StoreKey<T>(std::move(name), std::move(fallback)) {
        All().push_back(this);
    }
    FixedKey(const FixedKey&) = delete;
    FixedKey& operator=(const FixedKey&) = delete;

    static std::vector<const FixedKey*>& All() {
        static std::vector<const FixedKey*> all;
        return all;
    }
};

}  // namespace game
