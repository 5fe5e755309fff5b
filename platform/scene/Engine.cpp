/*
 * Owns the game objects and scenes and drives them frame by frame. Step advances the clocks and
 * then runs input, fixed steps, starts, updates, sequences, late updates and rendering in a fixed
 * order, with hooks between them for other systems. Activation and deactivation put components
 * into the per-frame lists or take them out and make the matching lifecycle calls. Destroy
 * detaches and releases at once, while memory is freed by FlushDestroys near the end of the frame,
 * so running loops keep valid pointers.
 */
#include "platform/scene/Engine.h"

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/scene/Guarded.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace platform {
namespace {
Engine* current = nullptr;
Engine::FrameStats stats;
double waitInFrame = 0.0;  // this frame's waits for worker threads
bool recordFrames = false;

}  // namespace

// Engines can be nested: the new one becomes current and the destructor puts the previous one
// back. Run-local state is reset by the outermost engine alone, so an inner one does not wipe the
// values of the run around it.
Engine::Engine() : previous_(current) {
    if (!previous_) RunLocalBase::ResetAll();  // the first engine starts a run
    current = this;
    stats = FrameStats{};
    Time::Reset();
    activeScene_ = CreateScene("Untitled", "", -1);
    scenes_.back().loaded = true;
    dontDestroyScene_ = CreateScene("DontDestroyOnLoad", "", -1);
    scenes_.back().loaded = true;
}

Transform& Engine::templateHolder() {
    if (!templateHolder_) {
        templateScene_ = CreateScene("Templates", "", -1);
        // CreateObject puts a parentless object into the active scene, so the active scene is
        // switched for this one call. The holder is created inactive, which keeps objects parented
        // below it from being activated.
        int active = activeScene_;
        activeScene_ = templateScene_;
        templateHolder_ = CreateObject("Templates", nullptr, false);
        activeScene_ = active;
    }
    return templateHolder_->transform();
}

Engine::~Engine() {
    // Shutdown hooks run while the objects still exist, and current is reset last because
    // OnDestroy calls made by the flush may ask for the current engine.
    RunHooks(Phase::Shutdown);
    for (auto& s : scenes_) {
        // A copy, because destroying a root can change the scene's own list during the loop.
        auto roots = s.roots;
        for (GameObject* r : roots) Destroy(r);
    }
    FlushDestroys();
    scheduler_.Clear();
    objects_.clear();
    current = previous_;
}

Engine& Engine::Current() { return *current; }
bool Engine::HasCurrent() { return current != nullptr; }

int Engine::AddPhaseHook(Phase phase, int order, std::function<void()> fn) {
    auto& list = hooks_[size_t(phase)];
    int id = nextHookId_++;
    // upper_bound places a hook behind those of equal order, so equal orders run as they were
    // added: with orders 10 and 20 present, another 10 goes between them.
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
    list.insert(at, Hook{id, order, std::move(fn)});
    return id;
}

void Engine::RemovePhaseHook(int id) {
    // Ids come from one counter shared by the phases, so the id alone is enough and each list is
    // searched.
    for (auto& list : hooks_) std::erase_if(list, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(Phase phase) {
    auto& list = hooks_[size_t(phase)];
    for (size_t i = 0; i < list.size(); ++i) list[i].fn();
}

// ---- the frame ----

const Engine::FrameStats& Engine::frameStats() { return stats; }

void Engine::NoteWait(double seconds) { waitInFrame += seconds; }

void Engine::RecordFrameTimes(bool on) { recordFrames = on; }

void Engine::Step(float unscaledDeltaTime) {
    const auto started = std::chrono::steady_clock::now();
    waitInFrame = 0.0;
    float dt = std::max(0.0f, unscaledDeltaTime);
    Time::unscaledDeltaTime = dt;
    // The cap applies before the time scale, and to scaled time alone: a 0.5 s frame with a cap of
    // 0.1 and a scale of 2 moves time by 0.2 and unscaledTime by 0.5.
    Time::deltaTime = std::min(dt, Time::maximumDeltaTime) * Time::timeScale;
    Time::time += double(Time::deltaTime);
    Time::unscaledTime += double(dt);
    Time::realtimeSinceStartup += double(dt);
    ++Time::frameCount;

    MainThread::Drain();
    RunHooks(Phase::Input);
    // Fixed steps come before the starts, and RunList skips components not yet started, so a new
    // component gets Start and Update in its first frame and FixedUpdate from the next.
    RunFixedSteps();
    RunStarts();
    RunList(0, &Component::Update);
    scheduler_.Tick();
    RunHooks(Phase::Animate);
    RunList(1, &Component::LateUpdate);
    RunHooks(Phase::PostLate);
    RunHooks(Phase::Render);
    scheduler_.TickEndOfFrame();
    // Frees what the frame destroyed before the EndFrame hooks see the objects; the second flush
    // frees what those hooks destroyed.
    FlushDestroys();
    RunHooks(Phase::EndFrame);
    FlushDestroys();
    // Time spent blocked on worker threads is subtracted here and recorded separately, so the
    // frame figures show the main thread's own work.
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() - waitInFrame;
    stats.longestWaitSeconds = std::max(stats.longestWaitSeconds, waitInFrame);
    stats.longestSeconds = std::max(stats.longestSeconds, took);
    stats.totalSeconds += took;
    if (recordFrames) stats.frameSeconds.push_back(float(took));
    ++stats.frames;
}

void Engine::RunFrames(int frames, float unscaledDeltaTime) {
    for (int i = 0; i < frames && !quit_; ++i) Step(unscaledDeltaTime);
}

void Engine::RunFixedSteps() {
    // Time left over carries into later frames. With a step of 0.02 a frame of 0.05 runs two steps
    // and keeps 0.01, so the next equal frame runs three. Scaled time is added, so at time scale 0
    // no new time builds up.
    fixedAccumulator_ += double(Time::deltaTime);
    const double step = double(Time::fixedDeltaTime);
    if (step <= 0) return;
    float frameDelta = Time::deltaTime;
    // The small tolerance lets a step run when rounding leaves the sum a hair below a whole step.
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        Time::inFixedStep = true;
        // Code called in a fixed step reads the step length as deltaTime; the frame's own value is
        // restored after the loop for Update and the later phases.
        Time::deltaTime = Time::fixedDeltaTime;
        Time::fixedTime += step;
        RunList(2, &Component::FixedUpdate);
        RunHooks(Phase::FixedStep);
        Time::inFixedStep = false;
    }
    Time::deltaTime = frameDelta;
}

void Engine::RunStarts() {
    while (!startQueue_.empty()) {
        // Swapping leaves startQueue_ free to collect components enabled by a Start while this
        // batch is walked; the outer loop then starts them in the same frame.
        starting_.swap(startQueue_);
        for (Ref<Component>& ref : starting_) {
            Component* c = ref.get();
            if (!c) continue;
            c->inStartQueue_ = false;
            // A component switched off before its Start is dropped here. Its queue flag is already
            // cleared, so ActivateComponent can queue it again.
            if (!c->live_ || c->started_) continue;
            // Set before the call, so a component that switches itself off and on inside Start is
            // not queued a second time.
            c->started_ = true;
            Guarded(*c, "Start", [c] { c->Start(); });
        }
        starting_.clear();
    }
}

void Engine::RunList(int list, void (Component::*fn)()) {
    if (listDirty_[list]) CompactList(list);
    auto& items = lists_[list];
    // The count is fixed up front, so components added during the pass wait for the next one.
    // Indexing stays valid if the vector grows, and components removed meanwhile show up as null
    // slots.
    size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = items[i];
        if (!c) continue;
        if (!c->started_) continue;  // enabled after this frame's starts: runs from the next frame
        Guarded(*c, list == 0 ? "Update" : list == 1 ? "LateUpdate" : "FixedUpdate", [c, fn] { (c->*fn)(); });
    }
}

void Engine::AddToLists(Component& c) {
    for (int l = 0; l < 3; ++l) {
        // Bit l of the mask belongs to list l: Update is 1 and list 0, LateUpdate 2 and list 1,
        // FixedUpdate 4 and list 2. An index of 0 or more means the component is already listed.
        if (!(c.callbacks_ & (1 << l)) || c.listIndex_[l] >= 0) continue;
        c.listIndex_[l] = int(lists_[l].size());
        lists_[l].push_back(&c);
    }
}

void Engine::RemoveFromLists(Component& c) {
    for (int l = 0; l < 3; ++l) {
        if (c.listIndex_[l] < 0) continue;
        // Leaves a hole instead of erasing, because RunList may be walking this list and other
        // components store their positions in it.
        lists_[l][size_t(c.listIndex_[l])] = nullptr;
        c.listIndex_[l] = -1;
        listDirty_[l] = true;
    }
}

void Engine::CompactList(int list) {
    auto& items = lists_[list];
    size_t out = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        // Keeps the order and updates the stored positions: in [A, null, B], B moves from 2 to 1.
        // RunList does this before its loop, when no pass over the list is under way.
        items[i]->listIndex_[list] = int(out);
        items[out++] = items[i];
    }
    items.resize(out);
    listDirty_[list] = false;
}

// ---- lifecycle ----

void Engine::ActivateComponent(Component& c) {
    if (c.destroyed()) return;
    GameObject& go = c.gameObject();
    // Awake runs once and does not depend on the enabled switch, so a disabled component on an
    // active object still gets it.
    if (!c.awoken_) {
        c.awoken_ = true;
        Guarded(c, "Awake", [&c] { c.Awake(); });
        // Awake may have destroyed the component or deactivated its object; going on would enable
        // something already hidden. The enabled switch is also read after Awake, which may have
        // changed it.
        if (c.destroyed() || !go.activeInHierarchy()) return;
    }
    if (!c.enabledSelf() || c.live_) return;
    c.live_ = true;
    AddToLists(c);
    // Start is queued for the first activation alone; later ones get OnEnable without another
    // Start.
    if (!c.started_ && !c.inStartQueue_) {
        c.inStartQueue_ = true;
        startQueue_.emplace_back(&c);
    }
    Guarded(c, "OnEnable", [&c] { c.OnEnable(); });
}

void Engine::DeactivateComponent(Component& c) {
    if (!c.live_) return;
    // Cleared before OnDisable, so a nested deactivation from inside that call returns at the
    // first test and OnDisable is not repeated.
    c.live_ = false;
    RemoveFromLists(c);
    Guarded(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Engine::ActivateTree(GameObject& go) {
    if (!go.activeSelf_ || go.activeInHierarchy_ || go.destroyed()) return;
    go.activeInHierarchy_ = true;
    // Walked by index because an Awake or OnEnable may add components. The flag is tested on each
    // round, since such a call may also deactivate the object, and the rest must then stay off.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        if (!go.activeInHierarchy_) return;
        ActivateComponent(*go.components_[i]);
    }
    // Walks a copy, as callbacks may reorder the children; the parent test skips those moved away
    // or destroyed meanwhile.
    auto children = go.transform_->children();
    for (Transform* child : children)
        if (go.activeInHierarchy_ && child->parent() == go.transform_) ActivateTree(child->gameObject());
}

void Engine::DeactivateTree(GameObject& go) {
    if (!go.activeInHierarchy_) return;
    go.activeInHierarchy_ = false;
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        // Counted for each component of a hidden object, live or not. Switching off a single
        // behaviour goes straight to DeactivateComponent and leaves the count alone.
        ++c.hideCount_;
        DeactivateComponent(c);
    }
    auto children = go.transform_->children();
    for (Transform* child : children) DeactivateTree(child->gameObject());
}

// ---- objects ----

GameObject* Engine::CreateObject(std::string name, Transform* parent, bool active) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    go->name = std::move(name);
    go->activeSelf_ = active;
    // The index is the slot the object is about to take; DeleteTree uses it to free the object
    // without a search.
    go->storeIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    go->ReplaceTransform(std::make_unique<Transform>());
    if (parent) {
        go->scene_ = parent->gameObject().sceneHandle();
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        go->transform_->MarkDirtyAll();
    } else {
        go->scene_ = activeScene_;
        go->AddToSceneRoots();
    }
    bool parentActive = !parent || parent->gameObject().activeInHierarchy();
    if (active && parentActive) ActivateTree(*go);
    return go;
}

void Engine::Destroy(Object* object, float delay) {
    if (!object || object->destroyed()) return;
    if (delay > 0.0f) {
        scheduler_.DestroyLater(*object, delay);
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // OnDisable runs first, while the tree is still attached and its references still resolve.
        // After that the object leaves its parent, the whole subtree is released, and its top is
        // queued for the flush.
        DeactivateTree(*go);
        if (go->destroyed()) return;  // an OnDisable destroyed it already
        go->transform_->RemoveFromParentList();
        go->transform_->parent_ = nullptr;
        ReleaseTree(*go);
        destroyedObjects_.push_back(go);
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("a Transform cannot be destroyed on its own; destroy its object (\"" + c->gameObject().name + "\")");
        return;
    }
    DeactivateComponent(*c);
    // The component's sequences and scheduled calls are stopped by hand, since its object lives
    // on.
    scheduler_.StopAll(*c);
    scheduler_.CancelInvoke(*c);
    ObjectTable::Release(*c);
    destroyedComponents_.push_back(c);
}

void Engine::ReleaseTree(GameObject& go) {
    for (auto& c : go.components_) ObjectTable::Release(*c);
    ObjectTable::Release(go);
    for (Transform* child : go.transform_->children()) ReleaseTree(child->gameObject());
}

void Engine::FlushDestroys() {
    // Repeats until both queues are empty, because an OnDestroy may destroy more. Each batch is
    // moved out first, so those additions land in a fresh queue and not in the vector being
    // walked.
    while (!destroyedComponents_.empty() || !destroyedObjects_.empty()) {
        auto components = std::move(destroyedComponents_);
        destroyedComponents_.clear();
        for (Component* c : components) {
            // A component that never had Awake gets no OnDestroy either.
            if (c->awoken_) Guarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
            auto& list = c->gameObject().components_;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        auto roots = std::move(destroyedObjects_);
        destroyedObjects_.clear();
        for (GameObject* go : roots) FreeTree(*go);
    }
    if (objectsDirty_) CompactObjects();
}

// OnDestroy runs children first over the whole tree before any memory is freed, so an
// OnDestroy may still read the objects below it.
void Engine::FreeTree(GameObject& go) {
    NotifyDestroyTree(go);
    DeleteTree(go);
}

void Engine::NotifyDestroyTree(GameObject& go) {
    auto children = go.transform_->children();
    for (Transform* child : children) NotifyDestroyTree(child->gameObject());
    // Components are notified last to first, after those of the children.
    for (size_t i = go.components_.size(); i-- > 0;) {
        Component* c = go.components_[i].get();
        if (c->awoken_) Guarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
    }
}

void Engine::DeleteTree(GameObject& go) {
    auto children = go.transform_->children();
    for (Transform* child : children) DeleteTree(child->gameObject());
    // Components destroyed on their own in the same frame were taken off already.
    std::erase_if(destroyedComponents_, [&go](Component* c) { return &c->gameObject() == &go; });
    // Empties the slot without shifting the others, so the stored indices of the remaining objects
    // hold until CompactObjects runs after the loop.
    objects_[go.storeIndex_].reset();
    objectsDirty_ = true;
}

void Engine::CompactObjects() {
    size_t out = 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]) continue;
        objects_[i]->storeIndex_ = out;
        objects_[out++] = std::move(objects_[i]);
    }
    objects_.resize(out);
    objectsDirty_ = false;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.transform().root();
    GameObject& top = root.gameObject();
    if (top.sceneHandle() == dontDestroyScene_) return;
    // The whole tree moves, from its root down, even when a child was passed in. It leaves the old
    // root list while it still carries the old scene handle and joins the new list once the handle
    // has changed.
    top.RemoveFromSceneRoots();
    top.SetSceneRecursive(dontDestroyScene_);
    top.AddToSceneRoots();
}

// ---- scenes ----

SceneData* Engine::FindScene(int handle) {
    for (auto& s : scenes_)
        if (s.handle == handle) return &s;
    return nullptr;
}

int Engine::CreateScene(std::string name, std::string path, int buildIndex) {
    SceneData s;
    s.handle = nextSceneHandle_++;
    s.name = std::move(name);
    s.path = std::move(path);
    s.buildIndex = buildIndex;
    scenes_.push_back(std::move(s));
    return scenes_.back().handle;
}

void Engine::UnloadScene(int handle) {
    SceneData* s = FindScene(handle);
    if (!s || handle == dontDestroyScene_) return;
    auto roots = s->roots;
    for (GameObject* r : roots) Destroy(r);
    // The scene record goes now, while its objects wait in the destroy queue for the next flush.
    std::erase_if(scenes_, [handle](const SceneData& d) { return d.handle == handle; });
}

// ---- application ----

void Engine::Broadcast(void (Component::*fn)(bool), bool value) {
    // Targets are collected before the first call, because a notification may create or destroy
    // objects. Weak references let those destroyed on the way be skipped.
    std::vector<Ref<Component>> targets;
    ForEachLiveObject([&](GameObject& go) {
        for (auto& c : go.components_)
            if (c->live_) targets.emplace_back(c.get());
    });
    for (auto& t : targets)
        if (Component* c = t.get()) Guarded(*c, "application notification", [c, fn, value] { (c->*fn)(value); });
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    Broadcast(&Component::OnApplicationPause, paused);
}

void Engine::SetApplicationFocus(bool focused) { Broadcast(&Component::OnApplicationFocus, focused); }

void Engine::Quit() {
    if (quit_) return;
    // Set before the calls, so a Quit from inside one returns at once. RunFrames tests it between
    // frames, which lets the current Step finish.
    quit_ = true;
    ForEachLiveObject([](GameObject& go) {
        for (auto& c : go.components_)
            if (c->live_) c->OnApplicationQuit();
    });
}

}  // namespace platform
