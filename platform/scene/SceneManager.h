#pragma once
// Scene loading by name or build index (data/build.json's order), synchronous
// (carried out at the end of the frame) and asynchronous (built hidden, then
// activated when allowed). Objects marked DontDestroyOnLoad survive every load.
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/DataError.h"
#include "platform/scene/Event.h"
#include "platform/scene/Scene.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Engine;

class SceneManager {
public:
    // Reads data/build.json: {"scenes": ["Splash", "MainMenu", ...], "firstScene": "Splash"}.
    // Throws DataError when it is missing or malformed.
    static void LoadBuildSettings();
    static void SetBuildScenes(std::vector<std::string> scenes, std::string firstScene = {});
    static const std::vector<std::string>& buildScenes();
    static const std::string& firstScene();
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(const std::string& name);  // -1 when not in the build

    // Requests: carried out at the end of the frame. Unknown names or indices are
    // development errors (logged, nothing happens).
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Loads at once (start-up, tests); throws DataError on bad data.
    static void LoadSceneNow(const std::string& name);

    // The bad data that stopped the latest requested load (the file, object and field), once;
    // nullopt when none failed since the last call.
    static std::optional<DataError> TakeFailedLoad();

    static Scene GetActiveScene();
    static Event<Scene>& sceneLoaded();

    // Adds the end-of-frame hook that carries out pending loads; the engine's end forgets them.
    static void Install(Engine& engine);
    static void Reset();  // forgets pending loads (a new engine)
    static size_t pendingLoads();  // requested and not carried out or failed yet
};

}  // namespace platform
