#pragma once
// A loaded scene: its name, build index and root objects. `Scene` is a small
// value handle (as game code passes it around); the engine keeps the data.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace platform {

class GameObject;

struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool loaded = false;
    std::vector<GameObject*> roots;
    nlohmann::json settings = nlohmann::json::object();  // the scene file's "settings" (sky, ambient ...)
};

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}
    int handle() const { return handle_; }
    bool IsValid() const;
    std::string name() const;
    std::string path() const;
    int buildIndex() const;
    bool isLoaded() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& o) const { return handle_ == o.handle_; }

private:
    int handle_ = 0;
};

}  // namespace platform
