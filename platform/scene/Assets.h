#pragma once
// Assets named by path under the data folder ("materials/finish",
// "sprites/coin"): loaded once by the loader registered for their type, then shared.
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace platform {

class Assets {
public:
    // `doc` is the parsed data/<path>.json when that file exists, else null (the loader
    // then finds its own file through FilePath). Loaders throw DataError on bad content.
    using Loader = std::function<std::shared_ptr<void>(const nlohmann::json& doc, const std::string& path)>;

    template <class A>
    static void RegisterLoader(std::function<std::shared_ptr<A>(const nlohmann::json&, const std::string&)> fn) {
        RegisterLoader(typeid(A), [fn](const nlohmann::json& doc, const std::string& path) {
            return std::static_pointer_cast<void>(fn(doc, path));
        });
    }
    static void RegisterLoader(std::type_index type, Loader loader);
    static bool HasLoader(std::type_index type);

    template <class A>
    static std::shared_ptr<A> Load(const std::string& path) {
        return std::static_pointer_cast<A>(Load(typeid(A), path));
    }
    // Throws DataError when the path is unsafe, the asset is missing or its loader fails.
    static std::shared_ptr<void> Load(std::type_index type, const std::string& path);

    // The file for an asset path with the given extension ("sprites/coin", ".png").
    static std::string FilePath(const std::string& path, std::string_view extension);
    static bool Exists(const std::string& path, std::string_view extension);
    // Asset paths are relative names inside the data folder: no "..", no absolute paths.
    static bool IsSafePath(std::string_view path);

    static void SetDataDir(std::string dir);
    static const std::string& DataDir();
    static void ClearCache();
    // How many assets were loaded from their files so far (cache hits do not count).
    static size_t loadCount();
};

}  // namespace platform
