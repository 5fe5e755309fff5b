/*
 * Keeps the build's list of scenes and a queue of requested scene changes, both in one shared
 * state. Requests by name or index are checked against that list, so it has to be filled before
 * they are made, and then wait in the queue. At the end of each frame a hook set by Install walks
 * the queue: a synchronous load is built whole, an asynchronous one a slice at a time, and a
 * finished one replaces the loaded scenes. LoadSceneNow skips the queue and throws on failure,
 * while a queued load that fails leaves its error for TakeFailedLoad.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/DataPrefetch.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace platform {
namespace {

// One request on its way through the queue. It has no built scene until the build finishes, and
// may then stay queued until its operation allows activation.
struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;  // null for a synchronous load
    std::optional<BuiltScene> built;
    // Stays 0 until the engine scene is created, which for an asynchronous load is after its
    // templates; Fail relies on this to know whether there is a scene to unload.
    int handle = 0;
    std::unique_ptr<DataPrefetch> prefetch;  // an asynchronous load's files, read ahead
    int64_t requestFrame = 0;
    // Counts the finished templates and so is also the index of the one to build next.
    size_t builtTemplates = 0;
    std::unique_ptr<SteppedBuild> building;  // the file being built, a part each frame
};

// How much of an asynchronous load one frame builds: objects made or components read.
constexpr size_t kBuildUnitsPerFrame = 40;

// More keeps the load queued for another frame, Done lets it go on to activation, and Failed
// removes it.
enum class Step { More, Done, Failed };

struct ManagerState {
    std::vector<std::string> scenes;
    std::string first;
    std::vector<PendingLoad> pending;
    std::optional<DataError> failure;  // the latest requested load that failed, until taken
    Event<Scene> loaded;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

std::string NameOf(int buildIndex) {
    auto& s = State();
    if (buildIndex < 0 || buildIndex >= int(s.scenes.size())) return {};
    return s.scenes[size_t(buildIndex)];
}

// Requires both a place in the build list and a file, so a listed scene whose file is absent is
// refused before it is queued.
bool Known(const std::string& name) {
    if (SceneManager::BuildIndexOf(name) >= 0 && SceneLoader::SceneExists(name)) return true;
    Log::Error("scene \"" + name + "\" is not in the build or has no file");
    return false;
}

// Replaces every loaded scene (except the survivors) by the built one.
void Activate(PendingLoad& load) {
    Engine& engine = Engine::Current();
    if (!engine.FindScene(load.handle)) {  // replaced by a later load while it waited
        if (load.operation) load.operation->failed = true;
        return;
    }
    // The handles are gathered first so that no scene is unloaded while the engine's list is being
    // walked.
    std::vector<int> old;
    for (const auto& s : engine.scenes())
        if (s.handle != engine.dontDestroyScene() && s.handle != engine.templateScene() && s.handle != load.handle)
            old.push_back(s.handle);
    for (int h : old) engine.UnloadScene(h);
    // The scene is made active and given its settings before Show, because Show runs Awake and
    // OnEnable, which may ask for them.
    engine.SetActiveScene(load.handle);
    SceneData* data = engine.FindScene(load.handle);
    data->loaded = true;
    data->settings = load.built->settings;
    load.built->Show();
    Log::Transcript("scene " + load.name + " loaded");
    Log::Record("scene", {{"event", "loaded"}, {"name", load.name}, {"buildIndex", data->buildIndex}});
    // The operation is marked done before its handlers run, so they see the finished state; they
    // hear of the load before the sceneLoaded subscribers do.
    if (load.operation) {
        load.operation->progress = 1.0f;
        load.operation->isDone = true;
        load.operation->completed.Invoke(*load.operation);
    }
    State().loaded.Invoke(Scene(load.handle));
}

void CreateSceneFor(PendingLoad& load) {
    load.handle = Engine::Current().CreateScene(load.name, SceneLoader::ScenePath(load.name),
                                                SceneManager::BuildIndexOf(load.name));
}

// Keeps the error for TakeFailedLoad, overwriting one not yet taken, and removes the partly built
// scene. The caller takes the load out of the queue.
void Fail(PendingLoad& load, const DataError& e) {
    Log::Error(std::string("scene load failed: ") + e.what());
    State().failure = e;
    if (load.handle) Engine::Current().UnloadScene(load.handle);
    if (load.operation) load.operation->failed = true;
}

bool Build(PendingLoad& load) {
    CreateSceneFor(load);
    try {
        load.built = SceneLoader::BuildScene(load.name, load.handle);
        return true;
    } catch (const DataError& e) {
        Fail(load, e);
        return false;
    }
}

// An asynchronous load is built in slices so no frame carries the whole scene: from the
// frame after the request on, each frame takes the worker's documents and builds a part of
// the first template the scene needs that is not built yet, then of the next, and last of
// the scene itself.
std::unique_ptr<SteppedBuild> NextBuild(PendingLoad& load, const std::vector<std::string>& templates) {
    // One template is handed out per call. The engine scene is created only after the last, so a
    // template that fails leaves no scene behind.
    if (load.builtTemplates < templates.size()) return SteppedBuild::Template(templates[load.builtTemplates]);
    CreateSceneFor(load);
    return SteppedBuild::Scene(load.name, load.handle);
}

Step BuildStep(PendingLoad& load) {
    // A request made in frame 10 is first worked on at the end of frame 11.
    if (Time::frameCount <= load.requestFrame) return Step::More;
    DataPrefetch::Lend lend(*load.prefetch);
    const std::vector<std::string>& templates = load.prefetch->templates();
    try {
        if (!load.building) load.building = NextBuild(load, templates);
        if (!load.building->Step(kBuildUnitsPerFrame)) return Step::More;
    } catch (const DataError& e) {
        // The unfinished build is dropped first, so it destroys its own objects before Fail
        // unloads the scene they were made for.
        load.building.reset();
        Fail(load, e);
        return Step::Failed;
    }
    // While templates remain, the build that just finished was a template, not the scene. With 3
    // templates, progress goes 0.225, 0.45, 0.675, and CarryOutPending raises it to 0.9 once the
    // scene itself is built.
    if (load.builtTemplates < templates.size()) {
        ++load.builtTemplates;
        load.building.reset();
        load.operation->progress = 0.9f * float(load.builtTemplates) / float(templates.size() + 1);
        return Step::More;
    }
    load.built = load.building->TakeScene();
    load.building.reset();
    load.prefetch.reset();
    return Step::Done;
}

// Walks the queue in request order. The size is read anew each time round, so loads requested by
// handlers during Activate are picked up in the same pass.
void CarryOutPending() {
    auto& pending = State().pending;
    for (size_t i = 0; i < pending.size();) {
        PendingLoad& load = pending[i];
        if (!load.built) {
            const Step step = load.prefetch ? BuildStep(load) : Build(load) ? Step::Done : Step::Failed;
            if (step == Step::Failed) {
                // The next load slides into this index, so i is not advanced.
                pending.erase(pending.begin() + long(i));
                continue;
            }
            if (step == Step::More) {
                ++i;
                continue;
            }
        }
        if (load.operation) load.operation->progress = std::max(load.operation->progress, 0.9f);
        // A built load waits here, its objects still hidden, and is asked again at the end of each
        // frame.
        if (load.operation && !load.operation->allowSceneActivation) {
            ++i;
            continue;
        }
        // The load that takes effect ends every earlier one still waiting: the later request wins.
        PendingLoad ready = std::move(load);
        // With A waiting at index 0 and B ready at index 1, A's operation is marked failed and
        // both leave the queue. Whatever followed B moves to index 0, not yet visited in this
        // pass.
        for (size_t earlier = 0; earlier < i; ++earlier)
            if (pending[earlier].operation) pending[earlier].operation->failed = true;
        pending.erase(pending.begin(), pending.begin() + long(i) + 1);
        i = 0;
        // Runs on the moved-out load, after the erase, because scene code may request further
        // loads and make the queue reallocate.
        Activate(ready);
    }
}

// A load asked for in one run is never carried out in the next.
RunResetHook forgetPending{&SceneManager::Reset};

}  // namespace

// Everything is checked on local values and stored only at the end, so a DataError leaves the
// previous list in place.
void SceneManager::LoadBuildSettings() {
    std::string file = Assets::FilePath("build", ".json");
    auto doc = SceneLoader::ReadJsonFile(file);
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
        throw DataError(file, "", "scenes", "expected a list of scene names");
    std::vector<std::string> scenes;
    for (const auto& s : doc["scenes"]) {
        if (!s.is_string() || !Assets::IsSafePath(s.get<std::string>()))
            throw DataError(file, "", "scenes", "a scene name must be a plain text");
        scenes.push_back(s.get<std::string>());
    }
    if (scenes.empty()) throw DataError(file, "", "scenes", "the build has no scenes");
    std::string first = scenes.front();
    if (doc.contains("firstScene")) {
        if (!doc["firstScene"].is_string()) throw DataError(file, "", "firstScene", "expected a scene name");
        first = doc["firstScene"].get<std::string>();
        if (std::find(scenes.begin(), scenes.end(), first) == scenes.end())
            throw DataError(file, "", "firstScene", "\"" + first + "\" is not in the scene list");
    }
    SetBuildScenes(std::move(scenes), first);
}

void SceneManager::SetBuildScenes(std::vector<std::string> scenes, std::string firstScene) {
    auto& s = State();
    s.scenes = std::move(scenes);
    // Reads the new list, already moved in above. An empty firstScene means the first entry, and
    // stays empty if there are no scenes.
    s.first = firstScene.empty() && !s.scenes.empty() ? s.scenes.front() : std::move(firstScene);
}

const std::vector<std::string>& SceneManager::buildScenes() { return State().scenes; }
const std::string& SceneManager::firstScene() { return State().first; }
int SceneManager::sceneCountInBuildSettings() { return int(State().scenes.size()); }

// Gives -1 for an unlisted name; for a name listed twice, the lower index.
int SceneManager::BuildIndexOf(const std::string& name) {
    auto& s = State().scenes;
    auto it = std::find(s.begin(), s.end(), name);
    return it == s.end() ? -1 : int(it - s.begin());
}

// Only queues the request: the current scene runs on until the end of the frame. An unknown name
// is logged and dropped.
void SceneManager::LoadScene(const std::string& name) {
    if (!Known(name)) return;
    State().pending.push_back({name, nullptr, std::nullopt, 0});
}

void SceneManager::LoadScene(int buildIndex) {
    std::string name = NameOf(buildIndex);
    if (name.empty()) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(name);
}

// Never returns null: an unknown name gives an operation already marked failed.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Known(name)) {
        op->failed = true;
        return op;
    }
    PendingLoad load{name, op, std::nullopt, 0};
    load.prefetch = std::make_unique<DataPrefetch>(SceneLoader::ScenePath(name), SceneLoader::BuiltTemplates());
    load.requestFrame = Time::frameCount;
    State().pending.push_back(std::move(load));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string name = NameOf(buildIndex);
    if (name.empty()) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        auto op = std::make_shared<AsyncOperation>();
        op->failed = true;
        return op;
    }
    return LoadSceneAsync(name);
}

// Builds and activates before returning. The queue is left alone, but a queued load whose scene
// already exists loses it here and is marked failed when its turn to activate comes.
void SceneManager::LoadSceneNow(const std::string& name) {
    Engine& engine = Engine::Current();
    PendingLoad load{name, nullptr, std::nullopt, 0};
    load.handle = engine.CreateScene(name, SceneLoader::ScenePath(name), BuildIndexOf(name));
    try {
        load.built = SceneLoader::BuildScene(name, load.handle);
    } catch (...) {
        // The half-built scene is removed whatever was thrown, and the exception goes on to the
        // caller instead of being kept for TakeFailedLoad.
        engine.UnloadScene(load.handle);
        throw;
    }
    Activate(load);
}

Scene SceneManager::GetActiveScene() { return Scene(Engine::Current().activeScene()); }

Event<Scene>& SceneManager::sceneLoaded() { return State().loaded; }

void SceneManager::Install(Engine& engine) {
    Reset();
    engine.AddPhaseHook(Phase::EndFrame, 0, CarryOutPending);
    engine.AddPhaseHook(Phase::Shutdown, 0, Reset);  // an unfinished build goes with its engine's objects
}

size_t SceneManager::pendingLoads() { return State().pending.size(); }

// Hands the error over once; a second call gives nothing until another load fails.
std::optional<DataError> SceneManager::TakeFailedLoad() { return std::exchange(State().failure, std::nullopt); }

// Clearing the queue also drops unfinished builds, which destroy their objects. The scene list and
// the sceneLoaded subscribers are kept.
void SceneManager::Reset() {
    State().pending.clear();
    State().failure.reset();
}

}  // namespace platform
