/*
 * Runs an Animator on a real object hierarchy in an Engine and checks the pose it writes, the
 * receiver methods its events call, layer weights, root motion and logged mistakes. The fixture
 * builds Hero/Hips/Hand with the shared test controller, and tests step it in quarter seconds. The
 * action clip moves the hand's local x from 0 to 2 over 2 s, so x reads directly as seconds into
 * the clip. Receivers write to one static journal, which the fixture empties along with the log
 * records.
 */
#include "platform/animation/Animator.h"

#include "TestControllers.h"
#include "platform/animation/AnimationModule.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/TypeRegistry.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Two receivers on the animated object: both have "Grab"; one has "Begin" and "Freeze",
// the other the idle's footsteps.
struct Journal {
    static std::string& Text() {
        static std::string text;
        return text;
    }
};

// Events reach these methods by their registered names, not by their C++ ones.
class HandEvents : public MonoBehaviour {
public:
    void Begin() { Journal::Text() += "Begin "; }
    void Grab(int n) { Journal::Text() += "Grab" + std::to_string(n) + " "; }
    // Changes the speed parameter from inside an event, while the animator is being stepped, so
    // the action must hold from this frame on.
    void Freeze(int) { GetComponent<Animator>()->SetFloat("ActionSpeed", 0.0f); }
};

class SoundEvents : public MonoBehaviour {
public:
    void Grab(int) { Journal::Text() += "Sound "; }
    void Step() { Journal::Text() += "Step "; }
};

void RegisterReceivers() {
    // The registry is shared by the process and the fixture is built for each test, so the static
    // keeps the types from being registered twice.
    static bool done = [] {
        RegisterAnimationTypes(Registry());
        Registry().Type<HandEvents>("HandEvents").Method("Begin", &HandEvents::Begin).Method("Grab", &HandEvents::Grab)
            .Method("Freeze", &HandEvents::Freeze);
        // One method serves two event names, so either foot adds the same word to the journal.
        Registry().Type<SoundEvents>("SoundEvents").Method("Grab", &SoundEvents::Grab)
            .Method("StepL", &SoundEvents::Step).Method("StepR", &SoundEvents::Step);
        return true;
    }();
    (void)done;
}

// Builds a controller from inline JSON; clip paths in it must be among the test clips.
std::shared_ptr<AnimatorController> Controller(const char* json) {
    return std::make_shared<AnimatorController>(
        AnimationJson::ReadController(nlohmann::json::parse(json), "controllers/test", testing::TestClips()));
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        RegisterReceivers();
        InstallAnimation(engine);
        Journal::Text().clear();
        Log::SetCapture(true);
        Log::ClearRecords();
        hero = GameObject::Create("Hero");
        // The inner call makes Hips under the hero, the outer one Hand under Hips.
        hand = &GameObject::Create("Hand", &GameObject::Create("Hips", &hero->transform())->transform())->transform();
        animator = hero->AddComponent<Animator>();
        animator->SetController(std::const_pointer_cast<AnimatorController>(testing::CharacterController()));
    }
    void Frames(int n, float dt = 0.25f) { engine.RunFrames(n, dt); }

    Engine engine;
    GameObject* hero = nullptr;
    Transform* hand = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ActionPosesTheHandAndCallsEventsOnEveryReceiver) {
    hero->AddComponent<HandEvents>();
    hero->AddComponent<SoundEvents>();
    animator->SetInteger("Action", 1);
    Frames(1);  // the any-state transition starts (0.1 s blend)
    Frames(3);  // 0.75 s into the action clip
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Action1"));
    // Grab is on both components and is called on each, in the order they were added. Begin exists
    // on HandEvents alone, and one receiver is enough to avoid an error.
    EXPECT_EQ(Journal::Text(), "Step Begin Grab1 Sound ") << "idle step, then the action's events";
    EXPECT_NEAR(hand->localPosition().x, 0.75f, 1e-4f);
    // This frame ends at exactly 1.0 s. Freeze sets the speed to 0, so the four frames after it
    // leave the state at 1.0 of 2 s, which is 0.5, and the hand at x = 1.
    Frames(1);  // crosses "Freeze": the receiver holds the action
    Frames(4);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    EXPECT_NEAR(hand->localPosition().x, 1.0f, 1e-4f);
    EXPECT_TRUE(Log::Records("error").empty()) << "every event found a receiver";
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPoseAndFiresNothing) {
    hero->AddComponent<HandEvents>();
    animator->Play("Action1", 0, 0.0f);
    Frames(1);
    Vector3 held = hand->localPosition();
    animator->SetEnabled(false);
    // These 2 s would have run the clip to its end. After enabling, one more frame goes from 0.25
    // to 0.5 s and meets Grab.
    Frames(8);
    EXPECT_EQ(hand->localPosition().x, held.x);
    EXPECT_EQ(Journal::Text(), "Begin ");
    animator->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Journal::Text(), "Begin Grab1 ") << "picks up where it stopped";
}

// No receiver component is added here, so the first event of Hit has nowhere to go and its name
// must appear in the error log.
TEST_F(AnimatorTest, EventWithoutReceiverIsADevelopmentError) {
    animator->Play("Hit", 0, 0.0f);
    Frames(1);
    auto errors = Log::Records("error");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].dump().find("Begin"), std::string::npos);
}

TEST_F(AnimatorTest, TransitionBlendsThePoseBetweenStates) {
    // Both states stand still at speed 0, so the blend alone moves the hand. The offset of 1.0
    // starts End at the end of the clip, where x is 2; after 0.25 s of the 1 s blend x is 0.25 * 2
    // = 0.5.
    animator->SetController(Controller(R"({
      "parameters": [{"name": "Go", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [
        {"name": "Start", "clip": "clips/action", "speed": 0, "transitions": [{"to": "End", "duration": 1.0,
          "offset": 1.0, "conditions": [{"parameter": "Go"}]}]},
        {"name": "End", "clip": "clips/action", "speed": 0}]}]})"));
    Frames(1);
    EXPECT_NEAR(hand->localPosition().x, 0.0f, 1e-5f);
    animator->SetTrigger("Go");
    Frames(1);  // transition starts
    Frames(1);  // a quarter blended: from x = 0 toward x = 2
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_NEAR(hand->localPosition().x, 0.5f, 1e-4f);
    Frames(3);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(hand->localPosition().x, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, UpperLayerOverridesByItsWeight) {
    animator->SetController(Controller(R"({
      "layers": [
        {"name": "Base", "states": [{"name": "Still", "clip": "clips/action", "speed": 0}]},
        {"name": "Arms", "weight": 0.25, "states": [{"name": "Reach", "clip": "clips/action", "speed": 0}]}]})"));
    // Speed 0 holds Reach at the clip's end. At weight 0.25 the hand gets 0.75 * 0 + 0.25 * 2 =
    // 0.5, and at weight 1 the base layer no longer shows.
    animator->Play("Reach", 1, 1.0f);
    Frames(1);
    EXPECT_NEAR(hand->localPosition().x, 0.5f, 1e-4f);
    animator->SetLayerWeight(1, 1.0f);
    Frames(1);
    EXPECT_NEAR(hand->localPosition().x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectOnlyWhenOn) {
    auto clip = std::make_shared<AnimationClip>(AnimationJson::ReadClip(nlohmann::json::parse(R"({
      "length": 1, "loop": true, "curves": [{"path": "", "property": "localPosition",
        "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 2]}]}]})"), "clips/walk"));
    auto controller = std::make_shared<AnimatorController>();
    // Filled by position: the layer's name, weight and entry state, then its states and any-state
    // transitions. In the state, -1 means that no parameter drives its speed.
    controller->layers.push_back({"Base", 1.0f, 0, {{"Walk", clip, 1.0f, -1, true, {}}}, {}});
    animator->SetController(controller);
    hero->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    Frames(2);
    EXPECT_NEAR(hero->transform().position().magnitude(), 0.0f, 1e-6f) << "root motion off: stays";
    animator->applyRootMotion = true;
    // The clip covers 2 units per pass, and the motion has to add up across the loop's wrap
    // instead of jumping back to 0. The 0.5 s played with root motion off must not be added
    // afterwards.
    Frames(6);  // 1.5 s over a 1 s loop: 3 units along its facing (+X after the turn)
    EXPECT_NEAR(Vector3::Distance(hero->transform().position(), {3, 0, 0}), 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedScalesAndUnknownParametersAreReported) {
    animator->speed = 0.5f;
    animator->Play("Action1", 0, 0.0f);
    // 0.5 s at half speed is 0.25 s of a 2 s clip, hence 0.125.
    Frames(2);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f, 1e-5f);
    // The first name matches no parameter; the second call uses an integer setter on a Float. Each
    // is logged, not thrown, and the records are read from the back in case others came before.
    animator->SetFloat("Acton", 1.0f);
    animator->SetInteger("ActionSpeed", 1);
    auto dev = Log::Records("dev");
    ASSERT_GE(dev.size(), 2u);
    EXPECT_NE(dev[dev.size() - 2].dump().find("no such parameter"), std::string::npos);
    EXPECT_NE(dev.back().dump().find("another type"), std::string::npos);
}

}  // namespace
}  // namespace platform
