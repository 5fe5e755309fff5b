// The game's character templates and animation data keep the contracts the code
// relies on: five limb targets in limb order riding animated points, IK goals on
// those targets, a ragdoll of kinematic layer-6 bones, and action clips that hand
// the limbs over and back.
#include "CharacterTestScene.h"

#include "character/CharacterAnimationTrigger.h"
#include "character/IkTargetMove.h"
#include "character/PlayerIKSetup.h"
#include "platform/animation/AnimatorController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace game::test {
namespace {

using platform::GameObject;

class CharacterContentTest : public CharacterTest {};

// Translates a limb index into the solver's effector for it, in the order of IKType: 0 is the
// body, then left hand, right hand, left foot, right foot. The index must be 0 to 4, as nothing
// here checks it. The result refers into `s` and lives no longer than it does.
const platform::IKEffector& EffectorFor(const platform::BipedIKSolver& s, int limb) {
    const platform::IKEffector* all[] = {&s.bodyEffector, &s.leftHandEffector, &s.rightHandEffector,
                                         &s.leftFootEffector, &s.rightFootEffector};
    return *all[limb];
}

TEST_F(CharacterContentTest, EveryCharacterCarriesTheRigTheGameDrives) {
    struct Case {
        const char* path;
        CharacterGenderType gender;
    };
    for (const Case& c : {Case{"characters/hero", CharacterGenderType::Male},
                          Case{"characters/heroine", CharacterGenderType::Female},
                          Case{"characters/brawler", CharacterGenderType::Male},
                          Case{"characters/racer", CharacterGenderType::Female}}) {
        SCOPED_TRACE(c.path);
        GameObject* character = Spawn(c.path);
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(character->tag, "Player");
        ASSERT_NE(character->GetComponent<platform::Rigidbody>(), nullptr);
        ASSERT_NE(character->GetComponent<platform::Collider>(), nullptr);
        EXPECT_TRUE(character->GetComponent<platform::Collider>()->enabled());
        auto* bridge = character->GetComponent<CharacterAnimationTrigger>();
        ASSERT_NE(bridge, nullptr);
        EXPECT_EQ(bridge->genderType, c.gender);
        ASSERT_NE(character->GetComponent<platform::Animator>(), nullptr);

        auto* rig = character->GetComponent<PlayerIKSetup>();
        ASSERT_NE(rig, nullptr);
        // Asserted rather than expected because the loops below go through these links; a missing
        // one should end the test with a message instead of a null access.
        ASSERT_TRUE(rig->playerRoot && rig->playerRootBone && rig->defaultCameraTarget && rig->playerIK &&
                    rig->playerAnimator && rig->playerAnimController && rig->rootbonepos);
        ASSERT_EQ(rig->bonesIks.size(), 5u);
        for (int limb = 0; limb < 5; ++limb) {
            IkTargetMove* target = rig->bonesIks[size_t(limb)].get();
            ASSERT_NE(target, nullptr);
            // Position in bonesIks and iKType have to agree, since limb numbers are used to index
            // as well as to name a limb. A list in another order would move the wrong limb.
            EXPECT_EQ(int(target->iKType), limb);
            EXPECT_TRUE(target->ikTarget);
            // The ragdoll code and the sweep below treat what lies under playerRoot as bones. A
            // limb target placed there would be collected along with them.
            EXPECT_FALSE(target->transform().IsChildOf(*rig->playerRoot)) << "limb targets are not ragdoll bones";
            // Both sides must be the same transform: the one the player drags is the one the
            // solver pulls the limb toward.
            EXPECT_EQ(EffectorFor(rig->playerIK->solver, limb).target.get(), &target->transform());
        }

        const auto bones = rig->playerRoot->GetComponentsInChildren<platform::Collider>(true);
        EXPECT_GE(bones.size(), 15u);
        for (platform::Collider* bone : bones) {
            SCOPED_TRACE(bone->gameObject().name);
            // This is the resting state of a bone while animation drives the body: collider off
            // and body kinematic, so physics leaves the pose alone. Switching to the ragdoll
            // reverses both.
            EXPECT_EQ(bone->gameObject().layer, 6);
            EXPECT_EQ(bone->gameObject().tag, "Untagged");
            EXPECT_FALSE(bone->enabled());
            // The body must sit on the same object as the collider, because the two are looked up
            // from each other when the ragdoll is switched on.
            auto* body = bone->GetComponent<platform::Rigidbody>();
            ASSERT_NE(body, nullptr);
            EXPECT_TRUE(body->isKinematic());
        }
    }
}

TEST_F(CharacterContentTest, ActionClipsHandTheLimbsOverAndGiveThemBack) {
    auto controller = platform::Assets::Load<platform::AnimatorController>("animations/controllers/character");
    for (const char* parameter : {"Action", "ActionSpeed", "StartRunning", "StartWalk", "StartMeta", "fallBack",
                                  "IsMetaGame"})
        EXPECT_GE(controller->FindParameter(parameter), 0) << parameter;
    const platform::AnimatorLayer& base = controller->layers.at(0);
    EXPECT_EQ(base.states[size_t(base.entryState)].name, "Idle_I");
    for (const char* state : {"Running", "Walking", "Punch", "Kick", "Jump", "TwoHandPush"})
        EXPECT_GE(base.FindState(state), 0) << state;

    for (const char* action : {"Punch", "Kick", "Jump", "TwoHandPush"}) {
        SCOPED_TRACE(action);
        const platform::AnimatorState& state = base.states[size_t(base.FindState(action))];
        EXPECT_EQ(state.speedParameter, controller->FindParameter("ActionSpeed")) << "the player scrubs it";
        // The events are flattened to text so that one comparison covers names, arguments and
        // order, and a mismatch prints both lists in readable form.
        std::vector<std::string> order;
        for (const auto& e : state.clip->events) {
            std::string name = e.functionName;
            // The argument is a variant. An integer is appended to the name, giving "DoAction 1";
            // an event with another kind of argument, or none, is compared by name alone, as
            // PlayAnimSound is.
            if (const int* arg = std::get_if<int>(&e.arg)) name += " " + std::to_string(*arg);
            order.push_back(name);
        }
        EXPECT_EQ(order, (std::vector<std::string>{"DoAction 1", "FreezeAction 0", "PlayAnimSound", "FreezeAction 1",
                                                   "DoAction 0"}));
        // Equal times make the order within the list matter: DoAction 1 comes first and
        // FreezeAction 0 follows at the same moment.
        EXPECT_EQ(state.clip->events[0].time, state.clip->events[1].time) << "the limb is taken as the action freezes";
    }
}

TEST_F(CharacterContentTest, EveryActionPlaysOnEveryCharacterWithEveryEventReceived) {
    // The log is shared by the whole process, so records left by earlier tests are dropped before
    // this one starts to count.
    platform::Log::SetCapture(true);
    platform::Log::ClearRecords();
    for (const char* path : {"characters/hero", "characters/heroine", "characters/brawler", "characters/racer"})
        for (int action : {0, 1, 2, 3, 4, 10, -1, -2}) {
            SCOPED_TRACE(testing::Message() << path << " Action " << action);
            GameObject* character = Spawn(path);
            // The fixture creates no ground, so with gravity on the character would fall for the
            // whole run.
            character->GetComponent<platform::Rigidbody>()->SetUseGravity(false);
            auto* animator = character->GetComponent<platform::Animator>();
            // The character is brought into running first, so that each Action value is set from a
            // moving state and not straight after the spawn.
            animator->SetTrigger("StartRunning");
            Frames(10);
            animator->SetInteger("Action", action);
            // 90 frames are 1.5 s at the fixture's step, the time given to each action for its
            // events to fire.
            Frames(90);
            // Removed, and one more frame run, before the next round, so that characters do not
            // pile up and mix their log records.
            platform::Destroy(character);
            Frame();
        }
    // Calling front() on the list is fine here although it is empty when the check passes:
    // googletest evaluates the streamed message only on failure.
    EXPECT_TRUE(platform::Log::Records("error").empty()) << platform::Log::Records("error").front().dump();
    EXPECT_TRUE(platform::Log::Records("dev").empty()) << platform::Log::Records("dev").front().dump();
    // Expectations do not leave the function, so capture is switched off again for later tests
    // even when one of the two above fails.
    platform::Log::SetCapture(false);
}

}  // namespace
}  // namespace game::test
