// The whole chain on scene data: a character whose controller switches from
// running to punching on "Action", whose punch clip calls an event, and whose
// right hand is held on a goal by the full-body IK after the animation.
#include "platform/animation/AnimationModule.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/ik/FullBodyBipedIK.h"
#include "platform/ik/IKModule.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Receives the punch clip's event and turns it into a log record, which the test can count
// afterwards.
class PunchLog : public MonoBehaviour {
public:
    void OnPunch(std::string side) { Log::Dev("event OnPunch " + side); }
};

class CharacterScene : public ::testing::Test {
protected:
    CharacterScene() {
        // A function-local static runs this lambda once per process, so building the fixture again
        // does not register the types twice.
        static bool registered = [] {
            RegisterSceneTypes(Registry());
            RegisterAnimationTypes(Registry());
            RegisterIKTypes(Registry());
            Registry().Type<PunchLog>("PunchLog").Method<std::string>("OnPunch", &PunchLog::OnPunch);
            return true;
        }();
        (void)registered;
        Assets::SetDataDir(LIMBRUSH_SOURCE_DIR "/tests/fixtures/animation");
        // Assets cached from another data folder must not answer for the fixture's files, so the
        // cache is emptied after the switch, here and in the destructor.
        Assets::ClearCache();
        Log::SetCapture(true);
        // The test counts punch records and expects no errors, so records left by earlier tests
        // have to go before the scene is built.
        Log::ClearRecords();
        InstallAnimation(engine);
        InstallIK(engine);
        SceneLoader::BuildScene("Character", engine.activeScene()).Show();
    }
    ~CharacterScene() override {
        Assets::SetDataDir(LIMBRUSH_DATA_DIR);
        Assets::ClearCache();
    }
    Engine engine;
};

TEST_F(CharacterScene, ActionPlaysThePunchItsEventIsLoggedAndTheHandStaysOnTheGoal) {
    GameObject* hero = GameObject::Find("Hero");
    ASSERT_TRUE(hero);
    auto* animator = hero->GetComponent<Animator>();
    auto* ik = hero->GetComponent<FullBodyBipedIK>();
    Transform* hand = ik->references.rightHand.get();
    Vector3 goal = GameObject::Find("PunchTarget")->transform().position();

    // Half a second with no action set: the controller must still be running.
    engine.RunFrames(30, 1.0f / 60);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    animator->SetInteger("Action", 1);
    // 40 frames are about 0.67 s, time enough to enter the punch state and pass its event.
    engine.RunFrames(40, 1.0f / 60);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Punch"));

    auto dev = Log::Records("dev");
    int punches = 0;
    // The comparison adds 1 for a record whose text holds the event and 0 otherwise.
    for (const auto& r : dev) punches += r.dump().find("event OnPunch right") != std::string::npos;
    // Exactly one: a missed event and one fired again on a later frame both fail.
    EXPECT_EQ(punches, 1);
    // Read after the last frame's animation and IK, so this is the final pose and not the clip's
    // own hand position.
    Vector3 at = hand->position();
    Log::Dev(fmt::format("right hand at ({:.4f}, {:.4f}, {:.4f})", at.x, at.y, at.z));
    EXPECT_LT(Vector3::Distance(at, goal), 1e-4f) << "the IK holds the animated hand on the goal";
    EXPECT_TRUE(Log::Records("error").empty());
}

}  // namespace
}  // namespace platform
