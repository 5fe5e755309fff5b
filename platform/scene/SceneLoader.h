#pragma once
// Builds objects from scene data: scene files (data/scenes/NAME.json) and object
// templates (data/prefabs/PATH.json), with references, template instances with
// overrides, and assets. Everything is validated; the first problem stops the
// load with a DataError naming the file, the object path and the field.
#include "platform/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

// A scene built but not shown yet: its roots are hidden until Show.
struct BuiltScene {
    std::vector<Ref<GameObject>> roots;  // handles: game code may destroy a root meanwhile
    std::vector<bool> active;  // what the data asks for each root
    nlohmann::json settings = nlohmann::json::object();
    void Show() const;      // Awake/OnEnable of everything shown run now
    void Discard() const;   // destroys the roots (a failed or abandoned load)
};

// A scene or a template built a part at a time, for an asynchronous load: each Step makes
// up to `units` objects (children right after their parent, as the file orders them), and
// once all exist reads up to `units` components' values, stopping early after a read that
// loaded an asset. A build that fails, or is dropped unfinished, destroys what it made.
class SteppedBuild {
public:
    // Throw DataError when the file is missing or malformed.
    static std::unique_ptr<SteppedBuild> Scene(const std::string& sceneName, int sceneHandle);
    static std::unique_ptr<SteppedBuild> SceneJson(const nlohmann::json& doc, const std::string& file,
                                                   int sceneHandle);  // `doc` must outlive the build
    // The template at data/prefabs/PATH.json; one built before is finished at once.
    static std::unique_ptr<SteppedBuild> Template(const std::string& path);
    ~SteppedBuild();
    SteppedBuild(const SteppedBuild&) = delete;
    SteppedBuild& operator=(const SteppedBuild&) = delete;

    bool Step(size_t units);  // true once finished; throws DataError (what was made is destroyed)
    void Complete();          // the rest at once
    BuiltScene TakeScene();   // a finished scene build's scene
    GameObject* templateRoot() const;  // a finished template build's template

private:
    struct Parts;
    explicit SteppedBuild(std::unique_ptr<Parts> parts);
    static std::unique_ptr<SteppedBuild> FromScene(std::unique_ptr<Parts> parts, int sceneHandle);
    void Advance(size_t units);
    void BuildRoot(const nlohmann::json& node);
    void Finish();
    void Discard();
    std::unique_ptr<Parts> parts_;
};

class SceneLoader {
public:
    // How many templates deep an instance may sit (a template naming a template naming ...).
    static constexpr size_t kMaxTemplateNesting = 32;

    // Builds data/scenes/NAME.json into the scene with the given handle.
    static BuiltScene BuildScene(const std::string& sceneName, int sceneHandle);
    static BuiltScene BuildSceneJson(const nlohmann::json& doc, const std::string& file, int sceneHandle);

    // The template at data/prefabs/PATH.json, loaded once and kept hidden for copying.
    static GameObject* Template(const std::string& path);
    // The paths of the templates built so far.
    static std::set<std::string> BuiltTemplates();

    static std::string ScenePath(const std::string& sceneName);
    static bool SceneExists(const std::string& sceneName);
    static nlohmann::json ReadJsonFile(const std::string& path);  // throws DataError
};

}  // namespace platform
