#pragma once
// Builds objects from scene data: scene files (data/scenes/NAME.json) and object
// templates (data/prefabs/PATH.json), with references, template instances with
// overrides, and assets. Everything is validated; the first problem stops the
// load with a DataError naming the file, the object path and the field.
#include "platform/scene/GameObject.h"

#include <nlohmann/json.hpp>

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

class SceneLoader {
public:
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
