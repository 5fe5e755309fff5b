#include "platform/core/Settings.h"

#include <fstream>
#include <stdexcept>

namespace platform {

nlohmann::json& Settings::Data() {
    static nlohmann::json data = nlohmann::json::object();
    return data;
}

void Settings::MergeFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open settings file");
    nlohmann::json patch = nlohmann::json::parse(in, nullptr, false);
    if (patch.is_discarded() || !patch.is_object())
        throw std::runtime_error(path + ": settings must be a JSON object");
    Merge(patch);
}

void Settings::Merge(const nlohmann::json& patch) { Data().merge_patch(patch); }

void Settings::Set(std::string_view dottedPath, nlohmann::json value) {
    nlohmann::json* node = &Data();
    size_t start = 0;
    while (true) {
        size_t dot = dottedPath.find('.', start);
        std::string key(dottedPath.substr(start, dot - start));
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
