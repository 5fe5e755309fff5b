// Files built a part at a time (asynchronous loads): the same objects and values as a build
// at once, objects before values, an asset load ending a step, and what an unfinished
// build leaves behind.
#include "EngineTest.h"

#include "platform/scene/SceneLoader.h"

namespace platform::test {
namespace {

class SteppedBuildTest : public EngineTest {
public:
    SteppedBuildTest() { Assets::ClearCache(); }
    // Steps until finished; returns how many steps it took.
    static int StepToEnd(SteppedBuild& build, size_t units) {
        int steps = 1;
        while (!build.Step(units)) ++steps;
        return steps;
    }
};

TEST_F(SteppedBuildTest, OnePartAStepGivesWhatABuildAtOnceGives) {
    auto stepped = SteppedBuild::Scene("Arena", engine.activeScene());
    EXPECT_GT(StepToEnd(*stepped, 1), 1);
    stepped->TakeScene().Show();
    GameObject* judge = GameObject::Find("Judge");
    ASSERT_TRUE(judge);
    const Holder* holder = judge->GetComponent<Holder>();
    EXPECT_EQ(holder->count, 2);
    EXPECT_FALSE(holder->enabled());
    ASSERT_TRUE(holder->asset);
    ASSERT_TRUE(holder->anchor);
    EXPECT_EQ(holder->anchor->gameObject().name, "Hand");
    GameObject* left = GameObject::Find("Left");
    ASSERT_TRUE(left);
    EXPECT_EQ(holder->target.get(), left);
    Transform* hand = left->transform().Find("Body/Hand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->gameObject().tag, "Grip");
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SteppedBuildTest, EveryObjectExistsBeforeAnyValueIsRead) {
    auto stepped = SteppedBuild::Scene("Arena", engine.activeScene());
    const Holder* holder = nullptr;
    while (!holder) {
        ASSERT_FALSE(stepped->Step(1));
        for (Holder* h : FindObjectsOfType<Holder>(true))
            if (h->gameObject().name == "Judge") holder = h;
    }
    EXPECT_EQ(holder->count, 0);  // made, not read yet: its references may point at later objects
    stepped->Complete();
    EXPECT_EQ(holder->count, 2);
}

TEST_F(SteppedBuildTest, AReadThatLoadsAnAssetEndsTheStep) {
    const auto doc = nlohmann::json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Holder", "asset": {"asset": "things/gem"}}]},
        {"name": "B", "components": [{"type": "Holder", "count": 3}]}]})");
    auto stepped = SteppedBuild::SceneJson(doc, "inline.json", engine.activeScene());
    EXPECT_FALSE(stepped->Step(1000));  // both objects, then A's values: the gem is loaded
    EXPECT_TRUE(stepped->Step(1000));   // B's values
    auto again = SteppedBuild::SceneJson(doc, "inline.json", engine.activeScene());
    EXPECT_TRUE(again->Step(1000));     // the gem is loaded already
}

TEST_F(SteppedBuildTest, AnUnfinishedBuildDestroysWhatItMade) {
    SceneLoader::Template("characters/hero");  // templates stay, built or not
    const size_t before = engine.objects().size();
    {
        auto stepped = SteppedBuild::Scene("Arena", engine.activeScene());
        for (int step = 0; step < 3; ++step) stepped->Step(1);
    }
    Frames(1);
    EXPECT_EQ(engine.objects().size(), before);
}

TEST_F(SteppedBuildTest, AParentDestroyedMidwayTakesItsUnbuiltChildrenAlong) {
    auto stepped = SteppedBuild::Template("characters/hero");
    ASSERT_FALSE(stepped->Step(1));  // the root only; its children wait
    GameObject* root = stepped->templateRoot();
    ASSERT_TRUE(root);
    Destroy(root);
    Frames(1);
    stepped->Complete();
    EXPECT_EQ(Errors(), 0u);
}

}  // namespace
}  // namespace platform::test
