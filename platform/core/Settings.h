#pragma once
// Process-wide settings: data/settings.json merged with the --settings file and
// command-line overrides. Values are read by dotted path ("ads.fillRate").
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

class Settings {
public:
    // The merged document (an object; empty until something is loaded).
    static nlohmann::json& Data();
    // Merges a JSON file into the document (objects merge key by key, other values replace).
    // Throws std::runtime_error naming the file when it cannot be read or parsed.
    static void MergeFile(const std::string& path);
    static void Merge(const nlohmann::json& patch);
    static void Set(std::string_view dottedPath, nlohmann::json value);
    static const nlohmann::json* Find(std::string_view dottedPath);
    static void Reset();

    // The value at the path converted to T, or fallback when absent or of another type.
    template <class T>
    static T Get(std::string_view dottedPath, T fallback) {
        const nlohmann::json* v = Find(dottedPath);
        if (!v) return fallback;
        try {
            return v->get<T>();
        } catch (const nlohmann::json::exception&) {
            return fallback;
        }
    }
    static std::string GetString(std::string_view dottedPath, std::string fallback) {
        return Get<std::string>(dottedPath, std::move(fallback));
    }
};

}  // namespace platform
