/*
 * Builds the typed reads and writes on the virtual Find and Set, so each backend shares the same
 * rules for missing keys and mismatched types.
 */
#include "platform/device/StoreBackend.h"

namespace platform {

int StoreBackend::GetInt(std::string_view key, int fallback) const {
    const StoreValue* value = Find(key);
    // get_if gives null when the key holds text, so both cases end in the fallback.
    const int32_t* number = value ? std::get_if<int32_t>(value) : nullptr;
    return number ? *number : fallback;
}

void StoreBackend::SetInt(std::string_view key, int value) {
    Set(key, StoreValue(std::in_place_type<int32_t>, value));
}

std::string StoreBackend::GetString(std::string_view key, std::string_view fallback) const {
    const StoreValue* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

void StoreBackend::SetString(std::string_view key, std::string_view value) {
    // Naming the alternative is needed because a string_view converts to std::string only
    // explicitly.
    Set(key, StoreValue(std::in_place_type<std::string>, value));
}

bool StoreBackend::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

}  // namespace platform
