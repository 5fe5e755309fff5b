/*
 * Loads the scenes named by the build settings and the .json templates under the data directory's
 * prefabs folder, and gathers what goes wrong as lines of text. Load failures arrive as thrown
 * DataErrors and contract breaches as returned lists; both pass through one filter that keeps a
 * repeated text once. The camera rig's views are read first, because the contracts are built from
 * them. Reward codes are gathered file by file along the way and settled after the last file.
 */
#include "app/DataCheck.h"

#include "app/RewardReach.h"
#include "app/SceneContracts.h"
#include "character/Cameralook.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace game {
namespace {

// The template of the game's camera rig, whose numbered views every level uses.
constexpr const char* kCameraRigTemplate = "camera/CameraRig";

// Names templates the way SceneLoader::Template takes them: prefabs/camera/CameraRig.json becomes
// "camera/CameraRig". A missing prefabs folder gives an empty list.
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
    // Directory iteration has no set order; sorting keeps the report in the same order from run to
    // run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A problem inside a template shows in every scene that places it: it is reported once.
void Report(std::vector<std::string>& problems, std::string problem) {
    if (std::find(problems.begin(), problems.end(), problem) == problems.end()) problems.push_back(std::move(problem));
}

// Runs one piece of loading so that its DataError becomes a report line and the check goes on with
// the next piece. Other exceptions pass through.
template <class F>
void Collect(std::vector<std::string>& problems, F&& f) {
    try {
        f();
    } catch (const platform::DataError& e) {
        Report(problems, e.what());
    }
}

void Append(std::vector<std::string>& problems, const std::vector<platform::DataError>& found) {
    for (const auto& e : found) Report(problems, e.what());
}

// The rig's views; none when the rig does not load (the template check reports why).
std::optional<CameraRigViews> CameraRig() {
    try {
        platform::GameObject* rig = platform::SceneLoader::Template(kCameraRigTemplate);
        if (const Cameralook* look = rig->GetComponentInChildren<Cameralook>(true)) return CameraRigViews::Of(*look);
    } catch (const platform::DataError&) {
    }
    return std::nullopt;
}

std::vector<platform::GameObject*> Roots(const platform::BuiltScene& scene) {
    std::vector<platform::GameObject*> roots;
    for (const auto& root : scene.roots) roots.push_back(root.get());
    return roots;
}

}  // namespace

std::vector<std::string> CheckData() {
    std::vector<std::string> problems;
    platform::Engine engine;
    const SceneContracts contracts(CameraRig());
    RewardReach rewards;
    Collect(problems, [] { platform::SceneManager::LoadBuildSettings(); });
    for (const std::string& name : platform::SceneManager::buildScenes()) {
        const std::string file = platform::SceneLoader::ScenePath(name);
        // Outside Collect, so a file that then fails to load still has its reward codes counted.
        rewards.AddFile(file);
        Collect(problems, [&] {
            int handle = engine.CreateScene(name, file, -1);
            platform::BuiltScene scene = platform::SceneLoader::BuildScene(name, handle);
            Append(problems, contracts.Check(file, Roots(scene)));
            scene.Discard();
            engine.UnloadScene(handle);
        });
    }
    for (const std::string& path : TemplatePaths()) {
        const std::string file = platform::Assets::FilePath("prefabs/" + path, ".json");
        rewards.AddFile(file);
        Collect(problems, [&] {
            platform::GameObject* root = platform::SceneLoader::Template(path);
            Append(problems, contracts.Check(file, {root}));
        });
    }
    // Added last, since a code's standing is known only after all files have been added.
    for (std::string& unpaid : rewards.Unpaid()) problems.push_back(std::move(unpaid));
    return problems;
}

}  // namespace game
