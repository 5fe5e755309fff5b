// Lifecycle order of components (Awake, OnEnable, Start, Update, OnDisable,
// OnDestroy) through creation, hide/show, Instantiate, Destroy and scene loads,
// and which per-frame calls each type gets.
#include "EngineTest.h"

#include <cmath>

namespace platform::test {
namespace {

// One row of the table: act drives the engine, and the recorders and Mark write to one shared call
// log, which must match expected exactly.
struct LifecycleCase {
    const char* what;
    std::function<void(EngineTest&, Engine&)> act;
    Calls_t expected;
};

class Lifecycle : public EngineTest, public ::testing::WithParamInterface<LifecycleCase> {
public:
    // Awake and OnEnable have already been logged when MakeWith returns, since the object is
    // active. Clearing logFrames afterwards drops the Update and LateUpdate lines, while Start is
    // still logged.
    Recorder* Quiet(const std::string& name, Transform* parent = nullptr) {
        Recorder* r = MakeWith<Recorder>(name, parent);
        r->logFrames = false;
        return r;
    }
};

const LifecycleCase kLifecycle[] = {
    {"creation in an active hierarchy runs Awake and OnEnable at once, Start before the first Update",
     [](EngineTest& t, Engine& e) {
         auto* parent = static_cast<Lifecycle&>(t).MakeWith<Recorder>("Parent");
         static_cast<Lifecycle&>(t).MakeWith<Recorder>("Child", &parent->transform());
         // Mark adds a plain word to the same log, which separates what ran during creation from
         // what the next Step runs.
         Mark("created");
         e.Step(1.0f / 60);
     },
     {"Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable", "created", "Parent.Start", "Child.Start",
      "Parent.Update", "Child.Update", "Parent.LateUpdate", "Child.LateUpdate"}},
    {"hiding calls OnDisable on the subtree; showing calls OnEnable, Awake only the first time",
     [](EngineTest& t, Engine& e) {
         // Quiet belongs to Lifecycle, so the base reference is cast down. This is valid because
         // CallsInOrder passes its own Lifecycle fixture.
         auto& l = static_cast<Lifecycle&>(t);
         Recorder* parent = l.Quiet("Parent");
         l.Quiet("Child", &parent->transform());
         e.Step(1.0f / 60);
         Mark("hide");
         parent->gameObject().SetActive(false);
         Mark("show");
         // Awake and Start have run once by now, so showing the tree again brings back OnEnable
         // alone, parent before child.
         parent->gameObject().SetActive(true);
         e.Step(1.0f / 60);
     },
     {"Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable", "Parent.Start", "Child.Start", "hide",
      "Parent.OnDisable", "Child.OnDisable", "show", "Parent.OnEnable", "Child.OnEnable"}},
    {"a component of a hidden object wakes when the object is first shown",
     [](EngineTest& t, Engine& e) {
         GameObject* go = t.Make("Late");
         // Hidden before the component is added, so AddComponent runs no Awake. The Step before
         // the mark must log nothing either.
         go->SetActive(false);
         go->AddComponent<Recorder>()->logFrames = false;
         e.Step(1.0f / 60);
         Mark("show");
         go->SetActive(true);
         e.Step(1.0f / 60);
     },
     {"show", "Late.Awake", "Late.OnEnable", "Late.Start"}},
    {"a disabled component gets Awake but no OnEnable, Start or Update until enabled",
     [](EngineTest& t, Engine& e) {
         GameObject* go = t.Make("Off");
         go->SetActive(false);
         auto* r = go->AddComponent<Recorder>();
         // Disabled while the object is still hidden; on an active object OnEnable would already
         // have run inside AddComponent.
         r->SetEnabled(false);
         go->SetActive(true);
         e.Step(1.0f / 60);
         Mark("enable");
         // OnEnable runs inside this call. Start waits for the next Step and comes before that
         // frame's Update.
         r->SetEnabled(true);
         e.Step(1.0f / 60);
     },
     {"Off.Awake", "enable", "Off.OnEnable", "Off.Start", "Off.Update", "Off.LateUpdate"}},
    {"Instantiate runs Awake and OnEnable of the copy before it returns, Start in the next frame",
     [](EngineTest& t, Engine& e) {
         GameObject* shelf = t.Make("Shelf");
         // The hidden shelf keeps the original and its part silent, so the lines in the log come
         // from the copies, which keep the names.
         shelf->SetActive(false);
         auto* original = t.MakeWith<Recorder>("Copy", &shelf->transform());
         original->logFrames = false;
         t.MakeWith<Recorder>("Part", &original->transform())->logFrames = false;
         // The copies must also take over logFrames = false: the expected log has Start lines from
         // the next frame but no Update lines.
         Instantiate(original->gameObject());
         Mark("returned");
         e.Step(1.0f / 60);
     },
     {"Copy.Awake", "Copy.OnEnable", "Part.Awake", "Part.OnEnable", "returned", "Copy.Start", "Part.Start"}},
    {"Destroy calls OnDisable and empties refs at once, OnDestroy at the end of the frame, children first",
     [](EngineTest& t, Engine& e) {
         auto& l = static_cast<Lifecycle&>(t);
         Recorder* parent = l.Quiet("Parent");
         Recorder* child = l.Quiet("Child", &parent->transform());
         // Gets both Start calls done first, so the last Step has nothing but the destruction to
         // log.
         e.Step(1.0f / 60);
         Ref<GameObject> ref = &parent->gameObject();
         Ref<Recorder> childRef = child;
         Destroy(&parent->gameObject());
         // Both refs must read empty before a frame has passed, the child's as well, although
         // OnDestroy has not yet run.
         if (!ref && !childRef) Mark("refs empty");
         Mark("frame");
         // The two orders differ: OnDisable went from parent to child inside Destroy, while
         // OnDestroy goes from child to parent here.
         e.Step(1.0f / 60);
     },
     {"Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable", "Parent.Start", "Child.Start",
      "Parent.OnDisable", "Child.OnDisable", "refs empty", "frame", "Child.OnDestroy", "Parent.OnDestroy"}},
    {"a destroyed component gets no Update in the frame it was destroyed",
     [](EngineTest& t, Engine& e) {
         auto* r = t.MakeWith<Recorder>("Gone");
         e.Step(1.0f / 60);
         // Destroys the component and not its object. OnDisable runs in this call, and the next
         // frame brings OnDestroy without another Update.
         Destroy(r);
         Mark("frame");
         e.Step(1.0f / 60);
     },
     {"Gone.Awake", "Gone.OnEnable", "Gone.Start", "Gone.Update", "Gone.LateUpdate", "Gone.OnDisable", "frame",
      "Gone.OnDestroy"}},
    {"Destroy with a delay waits that much game time (time scale 0.5 doubles it)",
     [](EngineTest& t, Engine& e) {
         auto& l = static_cast<Lifecycle&>(t);
         Recorder* r = l.Quiet("Slow");
         Destroy(&r->gameObject(), 0.2f);
         // Each Step of 0.1 s now adds 0.05 s of game time, so the 0.2 s delay is used up in the
         // fourth frame. OnDisable and OnDestroy both come before "frame 4" is marked.
         Time::timeScale = 0.5f;
         for (int i = 1; i <= 4; ++i) {
             e.Step(0.1f);
             Mark("frame " + std::to_string(i));
         }
     },
     {"Slow.Awake", "Slow.OnEnable", "Slow.Start", "frame 1", "frame 2", "frame 3", "Slow.OnDisable",
      "Slow.OnDestroy", "frame 4"}},
    {"a scene load destroys the old scene's objects; DontDestroyOnLoad objects survive",
     [](EngineTest& t, Engine& e) {
         SceneManager::LoadBuildSettings();
         SceneManager::LoadSceneNow("Menu");
         auto* keep = static_cast<Lifecycle&>(t).Quiet("Keeper");
         // Keeper is made while Menu is the active scene, so without this call it would go with
         // Menu. Its lack of OnDisable and OnDestroy lines shows that it stayed.
         DontDestroyOnLoad(&keep->gameObject());
         e.Step(1.0f / 60);
         Mark("load");
         SceneManager::LoadScene("Level");
         // Within this frame the old scene is disabled, the new one wakes, and then the old one
         // gets OnDestroy. Level's Start comes a frame later, after "loaded".
         e.Step(1.0f / 60);
         Mark("loaded");
         e.Step(1.0f / 60);
     },
     {"Menu.Awake", "Menu.OnEnable", "Keeper.Awake", "Keeper.OnEnable", "Menu.Start", "Keeper.Start", "load",
      "Menu.OnDisable", "Level.Awake", "Level.OnEnable", "Menu.OnDestroy", "loaded", "Level.Start"}},
};

TEST_P(Lifecycle, CallsInOrder) {
    GetParam().act(*this, engine);
    EXPECT_EQ(Calls(), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table, Lifecycle, ::testing::ValuesIn(kLifecycle));

// The mask is computed from the type alone, without an object. NoCallbacks has to give 0, so a
// type that overrides no frame call asks for none.
TEST(CallbackMask, OnlyOverriddenFrameCallsAreListed) {
    EXPECT_EQ(CallbackMaskOf<Counter>(), kUpdateBit | kLateUpdateBit | kFixedUpdateBit);
    EXPECT_EQ(CallbackMaskOf<UpdateOnly>(), kUpdateBit);
    EXPECT_EQ(CallbackMaskOf<InheritsUpdate>(), kUpdateBit);
    EXPECT_EQ(CallbackMaskOf<NoCallbacks>(), 0);
}

using Frame = EngineTest;

TEST_F(Frame, RegistryFactoriesKeepTheFrameCallsOfTheirType) {
    GameObject* go = Make("Made");
    // The factory is found by name and returns a general component pointer, hence the cast. The
    // counts show that the frame calls of the concrete type are kept on this route.
    auto* counter = static_cast<Counter*>(Registry().Find("Counter")->add(*go));
    Frames(3);
    EXPECT_EQ(counter->updates, 3);
    EXPECT_EQ(counter->lateUpdates, 3);
}

TEST_F(Frame, FixedStepsFollowAccumulatedGameTime) {
    struct Case {
        float timeScale, dt;
        int frames;
    } cases[] = {{1, 0.03f, 3}, {1, 1.0f / 60, 7}, {2, 0.013f, 5}, {0.5f, 0.05f, 9}, {1, 1.0f, 2}};
    for (const Case& c : cases) {
        // A new engine for each row starts with no game time left over from the row before.
        // MakeWith below puts its object into this engine, as the fixed updates counted under
        // local.Step show.
        Engine local;
        Time::timeScale = c.timeScale;
        int steps = 0;
        // Counts fixed steps independently of components, so the engine's step count and the
        // component's calls can be checked apart.
        local.AddPhaseHook(Phase::FixedStep, 0, [&steps] { ++steps; });
        auto* counter = MakeWith<Counter>("Fixed");
        double gameTime = 0;
        for (int i = 0; i < c.frames; ++i) {
            local.Step(c.dt);
            // Reads the delta the engine used, after scaling and clamping, and not c.dt. A row
            // with scale 0.5 and dt 0.05 adds 0.025 per frame, about 0.225 over its 9 frames.
            gameTime += double(Time::deltaTime);
        }
        // The small addend keeps rounding from losing a step: a quotient of 2.9999999 that stands
        // for 3 would otherwise be floored to 2.
        int expected = int(std::floor(gameTime / double(Time::fixedDeltaTime) + 1e-6));
        EXPECT_EQ(steps, expected) << "scale " << c.timeScale << " dt " << c.dt;
        // A new component starts after the fixed steps of its first frame: it gets every later one.
        int firstFrameSteps = int(std::floor(double(Time::deltaTime) / double(Time::fixedDeltaTime) + 1e-6));
        // The delta read after the last frame serves for the first one too, because dt and time
        // scale stay the same within a row.
        EXPECT_EQ(counter->fixedUpdates, expected - firstFrameSteps) << "scale " << c.timeScale << " dt " << c.dt;
        for (float d : counter->fixedDeltas) EXPECT_FLOAT_EQ(d, Time::fixedDeltaTime);
    }
}

TEST_F(Frame, TimeScaleZeroStopsFixedStepsAndGameTime) {
    auto* counter = MakeWith<Counter>("Paused");
    Time::timeScale = 0;
    // Update goes on while game time stands still. 30 frames of 1/60 s make 0.5 s of unscaled
    // time, compared with a tolerance because the sum is rounded.
    Frames(30);
    EXPECT_EQ(counter->fixedUpdates, 0);
    EXPECT_EQ(counter->updates, 30);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    EXPECT_EQ(Time::time, 0.0);
    EXPECT_NEAR(Time::unscaledTime, 0.5, 1e-5);
}

TEST_F(Frame, LongFramesAreClampedInGameTime) {
    // The clamp limits the scaled delta; the unscaled one keeps the full 2 seconds.
    engine.Step(2.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime, Time::maximumDeltaTime);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 2.0f);
}

TEST_F(Frame, ComponentsAddedDuringUpdateStartNextFrame) {
    auto* spawner = MakeWith<Counter>("Spawner");
    Counter* spawned = nullptr;
    spawner->onUpdate = [&](Counter& self) {
        // Adds a component to the spawner's own object while updates are running, and just once.
        // It must miss both Update and LateUpdate of this frame and join in the next.
        if (!spawned) spawned = self.gameObject().AddComponent<Counter>();
    };
    Frames(1);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->updates, 0);
    EXPECT_EQ(spawned->lateUpdates, 0);
    Frames(1);
    EXPECT_EQ(spawned->updates, 1);
}

TEST_F(Frame, DisablingInUpdateSkipsLaterCallsOfThatFrame) {
    auto* first = MakeWith<Counter>("First");
    auto* second = MakeWith<Counter>("Second");
    // First was made first and updates first, so Second is disabled before its turn in the very
    // first frame and misses LateUpdate as well.
    first->onUpdate = [&](Counter&) { second->SetEnabled(false); };
    Frames(2);
    EXPECT_EQ(second->updates, 0);
    EXPECT_EQ(second->lateUpdates, 0);
    EXPECT_EQ(first->updates, 2);
}

}  // namespace
}  // namespace platform::test

namespace platform::test {
namespace {

// A parent's OnDestroy may still look at its children: they are freed only after
// every OnDestroy of the tree has run.
struct ReadsChildOnDestroy : MonoBehaviour {
    // Points at a variable of the test, because the component itself is gone by the time the
    // result is checked.
    Vector3* seen = nullptr;
    void OnDestroy() override { *seen = transform().GetChild(0)->position(); }
};

TEST_F(Frame, OnDestroyOfAParentStillSeesItsChildren) {
    GameObject* parent = Make("Parent");
    GameObject* child = Make("Child", &parent->transform());
    child->transform().SetPosition(Vector3(1, 2, 3));
    Vector3 seen;
    parent->AddComponent<ReadsChildOnDestroy>()->seen = &seen;
    Destroy(parent);
    // Destroy leaves OnDestroy to the end of this frame. The child's position arrives in seen only
    // if the child can still be read then.
    Frames(1);
    EXPECT_EQ(seen, Vector3(1, 2, 3));
}

}  // namespace
}  // namespace platform::test

namespace platform::test {
namespace {

// A transform type (as the UI's) added to an object already shown wakes up at once.
struct WakingTransform : Transform {
    int awakes = 0, enables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
};

TEST_F(Frame, ATransformTypeAddedToAShownObjectGetsAwakeAndOnEnable) {
    GameObject* go = Make("Shown");
    auto* t = go->AddComponent<WakingTransform>();
    // The added transform takes the place of the one the object had, so a pointer to the earlier
    // transform no longer names the object's own.
    EXPECT_EQ(&go->transform(), t);
    // No frame is run in between: both calls happen inside AddComponent, and exactly once.
    EXPECT_EQ(t->awakes, 1);
    EXPECT_EQ(t->enables, 1);
}

}  // namespace
}  // namespace platform::test
