/*
 * Holds one JSON document that files, patches and single values are merged into, and walks it one
 * path segment at a time. Writing creates the objects a path needs, while looking up changes
 * nothing and gives null when a segment is absent.
 */
#include "platform/core/Settings.h"

#include "platform/core/JsonReader.h"

#include <stdexcept>

namespace platform {

nlohmann::json& Settings::Data() {
    static nlohmann::json data = nlohmann::json::object();
    return data;
}

void Settings::MergeFile(const std::string& path) {
    JsonReader::Result read = JsonReader::ReadFile(path);
    if (!read.ok()) throw std::runtime_error(path + ": settings file " + read.problem);
    if (!read.doc.is_object()) throw std::runtime_error(path + ": settings must be a JSON object");
    Merge(read.doc);
}

// Follows JSON merge patch rules: a null in the patch removes that key.
void Settings::Merge(const nlohmann::json& patch) { Data().merge_patch(patch); }

void Settings::Set(std::string_view dottedPath, nlohmann::json value) {
    nlohmann::json* node = &Data();
    size_t start = 0;
    while (true) {
        size_t dot = dottedPath.find('.', start);
        // For "ads.fillRate" the first dot is at 3, giving "ads", and the next search starts at 4.
        // With no dot left, substr cuts the oversized count at the end.
        std::string key(dottedPath.substr(start, dot - start));
        // A plain value or array in the middle of the path is replaced by an empty object, losing
        // what it held.
        if (!node->is_object()) *node = nlohmann::json::object();
        if (dot == std::string_view::npos) {
            (*node)[key] = std::move(value);
            return;
        }
        node = &(*node)[key];
        start = dot + 1;
    }
}

const nlohmann::json* Settings::Find(std::string_view dottedPath) {
    const nlohmann::json* node = &Data();
    size_t start = 0;
    while (true) {
        size_t dot = dottedPath.find('.', start);
        std::string key(dottedPath.substr(start, dot - start));
        if (!node->is_object()) return nullptr;
        auto it = node->find(key);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) return node;
        start = dot + 1;
    }
}

void Settings::Reset() { Data() = nlohmann::json::object(); }

}  // namespace platform
