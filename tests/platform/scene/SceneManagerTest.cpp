// Scene loading by name and build index, asynchronous loads held back from
// activation, reloads of the active scene, and requests that must do nothing.
#include "EngineTest.h"

#include <algorithm>

namespace platform::test {
namespace {

// Every test starts with Menu active, one frame already run and an empty call log, so the frame
// numbers expected below count from 1.
class Scenes : public EngineTest {
public:
    Scenes() {
        SceneManager::LoadBuildSettings();
        SceneManager::LoadSceneNow("Menu");
        menu = GameObject::Find("Menu");
        Frames(1);
        Calls().clear();
    }
    static std::string Active() { return SceneManager::GetActiveScene().name(); }
    bool Called(const std::string& call) const {
        return std::find(Calls().begin(), Calls().end(), call) != Calls().end();
    }
    // Taken once, before the test body, and not refreshed: it turns false when that first Menu
    // object is destroyed, even if a new one with the same name exists.
    Ref<GameObject> menu;
};

TEST_F(Scenes, BuildSettingsGiveTheOrderedSceneList) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 6);
    EXPECT_EQ(SceneManager::firstScene(), "Menu");
    EXPECT_EQ(SceneManager::BuildIndexOf("Arena"), 2);
    EXPECT_EQ(SceneManager::BuildIndexOf("Nowhere"), -1);
    EXPECT_EQ(Active(), "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    ASSERT_TRUE(menu);
}

// LoadScene only queues the request. The checks before Frames(1) show that the old scene and its
// objects stay usable for the rest of the calling code.
TEST_F(Scenes, LoadByNameIsCarriedOutAtTheEndOfTheFrame) {
    SceneManager::LoadScene("Level");
    EXPECT_EQ(Active(), "Menu");
    EXPECT_TRUE(menu);
    Frames(1);
    EXPECT_EQ(Active(), "Level");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_FALSE(menu);
    EXPECT_TRUE(GameObject::Find("Level"));
}

TEST_F(Scenes, LoadByBuildIndex) {
    SceneManager::LoadScene(2);
    Frames(1);
    EXPECT_EQ(Active(), "Arena");
    EXPECT_TRUE(GameObject::Find("Judge"));
    EXPECT_FALSE(menu);
}

// The operation is taken by value, so the coroutine's own frame holds a share of it while
// suspended.
Sequence AwaitLoad(std::shared_ptr<AsyncOperation> op) {
    co_await op;
    Mark("awaited load in frame " + std::to_string(Time::frameCount));
}

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto keeper = MakeWith<Counter>("Keeper");
    // The keeper owns the waiting sequence. If it went away with Menu, the sequence would end with
    // it and the last check would find no mark.
    DontDestroyOnLoad(&keeper->gameObject());
    auto op = SceneManager::LoadSceneAsync("Level");
    op->allowSceneActivation = false;
    keeper->StartCoroutine(AwaitLoad(op));
    Frames(3);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(Active(), "Menu");
    EXPECT_TRUE(menu);
    EXPECT_FALSE(GameObject::Find("Level"));
    EXPECT_FALSE(Called("Level.Awake"));
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(Active(), "Level");
    EXPECT_FALSE(menu);
    EXPECT_TRUE(Called("Level.Awake"));
    Frames(1);
    // One frame in the fixture, three held and one that activates make 5. The waiting sequence
    // sees the finished load in the frame after that, 6.
    EXPECT_TRUE(Called("awaited load in frame 6"));
}

TEST_F(Scenes, ALaterLoadReplacesAHeldAsyncLoad) {
    auto op = SceneManager::LoadSceneAsync("Level");
    op->allowSceneActivation = false;
    Frames(1);
    SceneManager::LoadScene("Arena");
    Frames(1);
    EXPECT_EQ(Active(), "Arena");
    // Allowing activation after the load was replaced must not bring it back: the operation has
    // failed and Arena stays.
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->failed);
    EXPECT_EQ(Active(), "Arena");
    EXPECT_FALSE(GameObject::Find("Level"));
    EXPECT_FALSE(Called("Level.Awake"));
}

TEST_F(Scenes, ReloadingTheActiveSceneGivesFreshObjects) {
    SceneManager::LoadScene(Active());
    Frames(1);
    EXPECT_EQ(Active(), "Menu");
    EXPECT_FALSE(menu);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    // The old Menu is disabled first, the new one wakes and is enabled, and only then is the old
    // one destroyed. For a moment both exist.
    EXPECT_EQ(Calls(), (Calls_t{"Menu.OnDisable", "Menu.Awake", "Menu.OnEnable", "Menu.OnDestroy"}));
}

TEST_F(Scenes, SceneLoadedIsRaisedWithTheNewScene) {
    std::string loaded;
    EventToken t = SceneManager::sceneLoaded().Add([&](Scene s) { loaded = s.name(); });
    SceneManager::LoadScene("Arena");
    Frames(1);
    // The handler writes to a local string by reference, so it has to be removed before the test
    // returns.
    SceneManager::sceneLoaded().Remove(t);
    EXPECT_EQ(loaded, "Arena");
}

TEST_F(Scenes, AnAsyncLoadBuildsOneTemplateAFrameNestedOnesFirstThenTheScene) {
    auto op = SceneManager::LoadSceneAsync("Camp");
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        progress.push_back(op->progress);
    }
    // The hero (named inside the cart), the cart, then the scene itself.
    const float expected[] = {0.3f, 0.6f, 0.9f};
    // Three parts share the 0.9 that a held load can reach: 0.9 / 3 = 0.3 after the first frame,
    // then 0.6 and 0.9. The tolerance absorbs float rounding.
    for (size_t step = 0; step < progress.size(); ++step) EXPECT_NEAR(progress[step], expected[step], 1e-6f) << step;
    // The cart is already built here, but Find must not see it before activation.
    EXPECT_FALSE(GameObject::Find("Cart"));
    op->allowSceneActivation = true;
    Frames(1);
    ASSERT_TRUE(op->isDone);
    GameObject* cart = GameObject::Find("Cart");
    ASSERT_TRUE(cart);
    ASSERT_TRUE(cart->transform().Find("Driver/Body/Hand"));
    EXPECT_TRUE(GameObject::Find("Guard"));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(Scenes, ALaterLoadEndsAnAsyncLoadStillBeingBuilt) {
    auto op = SceneManager::LoadSceneAsync("Camp");
    SceneManager::LoadScene("Arena");
    // Camp needs three building frames, so five would have been enough to finish it had the build
    // gone on.
    Frames(5);
    EXPECT_EQ(Active(), "Arena");
    EXPECT_TRUE(op->failed);
    // A replaced load ends with failed set and isDone still false, so isDone alone does not tell
    // that a load is over.
    EXPECT_FALSE(op->isDone);
    EXPECT_FALSE(GameObject::Find("Cart"));
    EXPECT_EQ(Errors(), 0u);
}

// The build must not outlive the objects it made (at the program's exit it read a freed
// object table).
TEST_F(Scenes, AnEngineThatEndsMidBuildTakesTheUnfinishedBuildAlong) {
    {
        Engine other;
        SceneManager::Install(other);
        SceneManager::LoadSceneNow("Menu");
        SceneManager::LoadSceneAsync("Camp");
        // Two frames are one short of Camp's three parts, so the inner engine is destroyed with
        // the build still open.
        other.RunFrames(2);
        ASSERT_EQ(SceneManager::pendingLoads(), 1u);
        ASSERT_TRUE(GameObject::Find("Camp") == nullptr);
    }
    EXPECT_EQ(SceneManager::pendingLoads(), 0u);
}

struct NoLoadCase {
    const char* what;
    std::function<void()> request;
};

// The list has six scenes, so valid indexes run from 0 to 5, and 9 and -1 fall on either side. One
// request also checks its own returned operation.
const NoLoadCase kNoLoads[] = {
    {"unknown name", [] { SceneManager::LoadScene("Nowhere"); }},
    {"index past the list", [] { SceneManager::LoadScene(9); }},
    {"negative index", [] { SceneManager::LoadScene(-1); }},
    {"path instead of a name", [] { SceneManager::LoadScene("../game/scenes/Level"); }},
    {"unknown name, async", [] { EXPECT_TRUE(SceneManager::LoadSceneAsync("Nowhere")->failed); }},
    {"scene whose data is bad", [] { SceneManager::LoadScene("Broken"); }},
    {"async scene whose template is bad", [] { SceneManager::LoadSceneAsync("Wreck"); }},
};

class NoLoads : public Scenes, public ::testing::WithParamInterface<NoLoadCase> {};

TEST_P(NoLoads, AreReportedAndLeaveTheSceneRunning) {
    GetParam().request();
    // The bad template is met only while the asynchronous load is being built, so this case needs
    // frames to run before its error shows.
    Frames(2);
    EXPECT_EQ(Errors(), 1u) << GetParam().what;
    EXPECT_EQ(Active(), "Menu") << GetParam().what;
    EXPECT_TRUE(menu) << GetParam().what;
    EXPECT_TRUE(menu->activeInHierarchy());
    // Only the menu object may be left; a higher count would mean that a failed load left
    // half-made objects behind.
    EXPECT_EQ(engine.objects().size(), 1u) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table, NoLoads, ::testing::ValuesIn(kNoLoads));

}  // namespace
}  // namespace platform::test
