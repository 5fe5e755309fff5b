/*
 * Turns an asset type and a path into a shared object. Load checks the path, looks in the cache,
 * gets the JSON document from a lent prefetch or from disk, and hands it to the loader registered
 * for the type. Loaders, cache, data folder and load count live in one process-wide state, so a
 * type's loader has to be registered before its first load.
 */
#include "platform/scene/Assets.h"

#include "platform/core/JsonReader.h"
#include "platform/scene/DataError.h"
#include "platform/scene/DataPrefetch.h"

#include <filesystem>
#include <map>
#include <unordered_map>

namespace platform {
namespace {
struct AssetState {
    std::string dataDir =
#ifdef LIMBRUSH_DATA_DIR
        LIMBRUSH_DATA_DIR;
#else
        "data";
#endif
    std::unordered_map<std::type_index, Assets::Loader> loaders;
    // The type is part of the key, so one path loaded as two types gives two entries, and the
    // typed Load can cast the void pointer back statically.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    size_t loads = 0;
};
AssetState& State() {
    static AssetState state;
    return state;
}
}  // namespace

void Assets::RegisterLoader(std::type_index type, Loader loader) { State().loaders[type] = std::move(loader); }

bool Assets::HasLoader(std::type_index type) { return State().loaders.count(type) > 0; }

// Checks characters first, then each part between slashes. "a/../b" passes the first test and
// fails on its second part; "a//b" fails on an empty part. Backslash and colon are not in the
// allowed set, which rules out drive letters.
bool Assets::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    for (char c : path) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == '/' || c == '.' || c == ' ';
        if (!ok) return false;
    }
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::string Assets::FilePath(const std::string& path, std::string_view extension) {
    return State().dataDir + "/" + path + std::string(extension);
}

bool Assets::Exists(const std::string& path, std::string_view extension) {
    std::error_code ec;
    return IsSafePath(path) && std::filesystem::is_regular_file(FilePath(path, extension), ec);
}

std::shared_ptr<void> Assets::Load(std::type_index type, const std::string& path) {
    auto& s = State();
    if (!IsSafePath(path)) throw DataError("asset path \"" + path + "\" is not a plain relative path");
    auto key = std::make_pair(type, path);
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) throw DataError("no loader for the asset type of \"" + path + "\"");
    nlohmann::json doc;
    // Take moves the document out, so a later load of the same file reads the disk. With neither
    // source, doc stays null and the loader decides whether that is an error.
    if (auto lent = DataPrefetch::Take(FilePath(path, ".json"))) {
        doc = std::move(*lent);
    } else if (Exists(path, ".json")) {
        JsonReader::Result read = JsonReader::ReadFile(FilePath(path, ".json"));
        if (!read.ok()) throw DataError(path + ".json", "", "", read.problem);
        doc = std::move(read.doc);
    }
    std::shared_ptr<void> asset = loader->second(doc, path);
    if (!asset) throw DataError("asset \"" + path + "\" does not exist");
    // Stored after the loader has succeeded: a failed load leaves no entry, and the next call
    // tries again.
    s.cache[key] = asset;
    ++s.loads;
    return asset;
}

void Assets::SetDataDir(std::string dir) {
    State().dataDir = std::move(dir);
    // Keys hold the path without the folder, so old entries would answer for files of the new one.
    State().cache.clear();
}

const std::string& Assets::DataDir() { return State().dataDir; }

void Assets::ClearCache() { State().cache.clear(); }

size_t Assets::loadCount() { return State().loads; }

}  // namespace platform
