#pragma once
// The engine owns every game object and scene and runs frames in a fixed order:
// input, fixed steps (FixedUpdate, physics), Start/Update, sequences and
// scheduled calls, animation/IK/tweens, LateUpdate, UI and cameras, drawing,
// then deferred destroys and pending scene loads. Engine modules plug into the
// frame through phase hooks, so this core knows nothing of physics or drawing.
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Shutdown hooks run once, when the engine ends, before any of its objects is freed.
enum class Phase { Input, FixedStep, Animate, PostLate, Render, EndFrame, Shutdown, Count };

class Engine {
public:
    // Becomes the current engine and resets the clock; the first engine alive also
    // starts a run (every RunLocal back to its initial value).
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame with the given real frame time.
    void Step(float unscaledDeltaTime);
    // The time the frames of the latest engine took (kept after it is gone, for benchmarks),
    // less the time the main thread spent waiting for a worker thread, which is kept apart.
    struct FrameStats {
        double longestSeconds = 0.0;
        double totalSeconds = 0.0;
        double longestWaitSeconds = 0.0;
        long frames = 0;
        std::vector<float> frameSeconds;  // every frame's time, when recording was asked for
    };
    static const FrameStats& frameStats();
    static void RecordFrameTimes(bool on);
    // The main thread waited this long for a worker in the current frame.
    static void NoteWait(double seconds);
    void RunFrames(int frames, float unscaledDeltaTime = 1.0f / 60.0f);

    int AddPhaseHook(Phase phase, int order, std::function<void()> fn);
    void RemovePhaseHook(int id);

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent, bool active = true);
    void Destroy(Object* object, float delay = 0.0f);
    void DontDestroyOnLoad(GameObject& object);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    template <class F> void ForEachLiveObject(F&& f) const {
        for (size_t i = 0; i < objects_.size(); ++i) {
            GameObject* o = objects_[i].get();
            if (o && !o->destroyed() && o->sceneHandle() != templateScene_) f(*o);
        }
    }

    // Scenes.
    SceneData* FindScene(int handle);
    int CreateScene(std::string name, std::string path, int buildIndex);
    int activeScene() const { return activeScene_; }
    void SetActiveScene(int handle) { activeScene_ = handle; }
    int dontDestroyScene() const { return dontDestroyScene_; }
    // Object templates loaded from data live here: hidden, never active, never found.
    int templateScene() const { return templateScene_; }
    Transform& templateHolder();
    // Destroys every object of the scene and forgets it.
    void UnloadScene(int handle);
    const std::deque<SceneData>& scenes() const { return scenes_; }

    Scheduler& scheduler() { return scheduler_; }

    // Application state (the window's focus/minimise, or tests).
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    bool applicationPaused() const { return paused_; }
    void Quit();
    bool quitRequested() const { return quit_; }

    // Component lifecycle (GameObject and Behaviour call these).
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void ActivateTree(GameObject& go);
    void DeactivateTree(GameObject& go);

private:
    struct Hook {
        int id;
        int order;
        std::function<void()> fn;
    };
    void RunHooks(Phase phase);
    void RunFixedSteps();
    void RunStarts();
    void RunList(int list, void (Component::*fn)());
    void AddToLists(Component& c);
    void RemoveFromLists(Component& c);
    void CompactList(int list);
    void ReleaseTree(GameObject& go);
    void FlushDestroys();
    void FreeTree(GameObject& go);
    void NotifyDestroyTree(GameObject& go);
    void DeleteTree(GameObject& go);
    void CompactObjects();
    bool objectsDirty_ = false;
    void Broadcast(void (Component::*fn)(bool), bool value);

    std::vector<Hook> hooks_[size_t(Phase::Count)];
    int nextHookId_ = 1;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> lists_[3];
    bool listDirty_[3] = {false, false, false};
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> starting_;
    std::vector<GameObject*> destroyedObjects_;
    std::vector<Component*> destroyedComponents_;
    std::deque<SceneData> scenes_;
    int nextSceneHandle_ = 1;
    int activeScene_ = 0;
    int dontDestroyScene_ = 0;
    int templateScene_ = -1;
    GameObject* templateHolder_ = nullptr;
    Scheduler scheduler_;
    double fixedAccumulator_ = 0.0;
    bool paused_ = false;
    bool quit_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace platform
