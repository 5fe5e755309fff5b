// Action triggers: what counts for a goal, and what a completed action sets going
// (the limbs taken back, the camera reset and the next task after the trigger's
// delays); and the animated switch turning the character into a ragdoll.
#include "LimbScene.h"

#include "platform/physics/Collider.h"

namespace game::test {
namespace {

using platform::Vector3;

// The colliders reached here are handed straight to OnTriggerEnter, so the tests decide exactly
// when an arrival happens instead of moving bodies until physics reports one.
class ActionTriggerTest : public LimbSceneTest {
protected:
    platform::Collider& BodyCollider() const { return *hero->GetComponent<platform::Collider>(); }
    platform::Collider& LimbCollider(IKType limb) const { return *Target(limb).GetComponent<platform::Collider>(); }
    // Turns seconds into whole frames at 60 a second. Adding 0.5 rounds to the nearest frame, so a
    // product that lands just under a whole number does not lose one: 0.45 s is 27 frames and 0.1
    // s is 6.
    void Wait(float seconds) { Frames(int(seconds * 60.0f + 0.5f)); }
};

TEST_F(ActionTriggerTest, TheCharactersBodyCountsForTheGoalUnlessItIsAMidTrigger) {
    for (bool mid : {true, false}) {
        SCOPED_TRACE(mid ? "midTrigger" : "goal");
        // The same trigger serves both rounds, so what the first one counted must not leak into
        // the second.
        Action().playerTriggers.clear();
        // With three arrivals required, the single one below is counted without completing the
        // action, which keeps the completion steps out of this test.
        Action().triggersRequiredToPerformAction = 3;
        Action().midTrigger = mid;
        // The hands are given out again in each round so that there is a shown limb for the body's
        // arrival to hide, or to leave alone in the mid-trigger round.
        HandOver({IKType::leftHand, IKType::rightHand}, false);
        Action().OnTriggerEnter(BodyCollider());
        EXPECT_EQ(Action().playerTriggers.size(), mid ? 0u : 1u);
        EXPECT_EQ(Target(IKType::rightHand).gameObject().activeSelf(), mid) << "the body's arrival hides every limb";
    }
}

TEST_F(ActionTriggerTest, CompletionTakesTheLimbsBackThenResetsTheCameraAndStartsTheNextTask) {
    platform::GameObject* nextTaskObject = platform::GameObject::Create("NextTask");
    nextTaskObject->SetActive(false);
    level->levelTasks = {LevelTasks{}, LevelTasks{}};
    level->levelTasks[0].actionEndTriggers = {goal};
    level->levelTasks[1].taskObject = nextTaskObject;
    level->taskIndex = 0;
    // A value that differs from the action's cameraPosition of 0, so the later change to 0 can
    // only come from the camera reset.
    level->cameraIndex = 7;
    ActionIKTrigger& action = Action();
    action.triggersRequiredToPerformAction = 1;
    action.cameraPosition = 0;
    // Both delays count from the completing arrival, not from each other. The waits below add up
    // to 0.45, 0.55, 1.40 and 1.50 s, so each delay is looked at shortly before it ends and again
    // once it is due.
    action.timeToSwitchCameraPosition = 0.5f;
    action.timeToSetNextTask = 1.5f;
    int nextTaskStarted = 0;
    action.UponNexTaskStarted.AddListener([&] { ++nextTaskStarted; });
    // The collider, the Action value and the camera target are first set to the opposite of what
    // completion leaves behind, so the checks below cannot pass on starting values.
    goal->GetComponent<platform::Collider>()->SetEnabled(true);
    HandOver({IKType::rightHand}, true);
    control->playerAnimator->SetInteger("Action", 1);
    look->target = nullptr;

    action.OnTriggerEnter(LimbCollider(IKType::rightHand));
    // Everything from here to the first wait is checked without running a frame: these effects
    // belong to the OnTriggerEnter call itself.
    EXPECT_TRUE(level->TaskComplete);
    EXPECT_EQ(control->playerAnimator->GetInteger("Action"), 0);
    EXPECT_FALSE(goal->activeSelf()) << "the goal is put away";
    EXPECT_FALSE(goal->GetComponent<platform::Collider>()->enabled());
    EXPECT_FALSE(Target(IKType::rightHand).gameObject().activeSelf()) << "the limb is taken back";
    EXPECT_FALSE(Handle(IKType::rightHand).gameObject().activeSelf());
    EXPECT_TRUE(control->GetIKWeight(IKType::rightHand));
    EXPECT_TRUE(control->playerAnimController->applySpeed);

    Wait(0.45f);
    EXPECT_FALSE(look->target);
    EXPECT_EQ(level->cameraIndex, 7);
    Wait(0.1f);
    // The action's cameraPosition of 0 is used as an index into the camera's targets as well as
    // stored in cameraIndex.
    EXPECT_EQ(look->target.get(), look->targets[0].get());
    EXPECT_EQ(level->cameraIndex, 0);

    Wait(0.85f);
    // 1.40 s have passed: the camera has moved but the task has not, which shows that the two
    // delays run separately.
    EXPECT_EQ(level->taskIndex, 0);
    EXPECT_EQ(nextTaskStarted, 0);
    Wait(0.1f);
    EXPECT_EQ(level->taskIndex, 1);
    EXPECT_TRUE(nextTaskObject->activeSelf());
    EXPECT_EQ(nextTaskStarted, 1);
}

TEST_F(ActionTriggerTest, TheAnimatedSwitchOffTurnsTheCharacterIntoARagdoll) {
    auto* rig = control->playerIKSetup.get();
    rig->forceDirection = Vector3(0, 0, -1);
    HandOver({IKType::rightHand}, true);
    control->SetIKWeight(IKType::rightHand, 1.0f);
    // Toggles 0 to 4 belong to the limbs, at the index of their IKType; entry 5 is the animated
    // switch.
    control->toggles[5]->SetIsOn(false);
    control->RagdollToggle(false);

    for (int limb = 0; limb < 5; ++limb) {
        EXPECT_TRUE(control->GetIKWeight(IKType(limb))) << limb;
        EXPECT_FALSE(Target(IKType(limb)).gameObject().activeSelf()) << limb;
        EXPECT_FALSE(control->toggles[size_t(limb)]->isOn()) << limb;
    }
    EXPECT_FALSE(control->playerAnimator->enabled());
    EXPECT_FALSE(control->playerIK->enabled());
    EXPECT_FALSE(hero->GetComponent<platform::Collider>()->enabled());
    // The templates keep their bones kinematic with colliders off. The ragdoll needs both reversed
    // on each bone: a kinematic body ignores forces, and a bone without its collider would pass
    // through things.
    for (platform::Rigidbody* bone : rig->playerRoot->GetComponentsInChildren<platform::Rigidbody>()) {
        EXPECT_FALSE(bone->isKinematic()) << bone->gameObject().name;
        EXPECT_TRUE(bone->GetComponent<platform::Collider>()->enabled()) << bone->gameObject().name;
    }
    Frames(2);
    // The push would run along z, as forceDirection does, while gravity pulls along y, so z
    // velocity near zero means that no push was given even though a direction was set.
    EXPECT_NEAR(rig->playerRootBone->velocity().z, 0.0f, 1e-3f) << "no knock-back without the shake";
}

TEST_F(ActionTriggerTest, TheKnockBackPushesTheRagdollAwayFromTheHit) {
    auto* rig = control->playerIKSetup.get();
    rig->forceDirection = Vector3(0, 0, -1);
    control->toggles[5]->SetIsOn(false);
    // The argument asks for the push. With the same forceDirection of (0, 0, -1), the root bone
    // must now be moving toward negative z.
    control->RagdollToggle(true);
    Frames(2);
    EXPECT_LT(rig->playerRootBone->velocity().z, -1.0f);
}

}  // namespace
}  // namespace game::test
