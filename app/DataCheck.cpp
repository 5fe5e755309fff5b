#include "app/DataCheck.h"

#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <filesystem>

namespace game {
namespace {

std::vector<std::string> TemplatePaths() {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    fs::path root = fs::path(platform::Assets::DataDir()) / "prefabs";
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return paths;
    for (const auto& e : fs::recursive_directory_iterator(root, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::string rel = fs::relative(e.path(), root).replace_extension("").generic_string();
        paths.push_back(rel);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

template <class F>
void Collect(std::vector<std::string>& problems, F&& f) {
    try {
        f();
    } catch (const platform::DataError& e) {
        problems.push_back(e.what());
    }
}

}  // namespace

std::vector<std::string> CheckData() {
    std::vector<std::string> problems;
    platform::Engine engine;
    Collect(problems, [] { platform::SceneManager::LoadBuildSettings(); });
    for (const std::string& name : platform::SceneManager::buildScenes()) {
        Collect(problems, [&] {
            int handle = engine.CreateScene(name, platform::SceneLoader::ScenePath(name), -1);
            platform::SceneLoader::BuildScene(name, handle).Discard();
            engine.UnloadScene(handle);
        });
    }
    for (const std::string& path : TemplatePaths())
        Collect(problems, [&] { platform::SceneLoader::Template(path); });
    return problems;
}

}  // namespace game
