// The stand-alone meta scene on its real content, with no main scene loaded: a limb drag
// through the pointer completes the action on the scene's own controller, each clip event
// has one receiver, the level switch and the hand-over to basketball keep the main game's
// "Level", the game of each level, and the camera views' targets and drag data.
#include "character/CameraAndHitPointOffSet.h"
#include "character/Drager.h"
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "meta/MetaManager.h"
#include "metascene/MyCameraLookAt.h"
#include "metascene/MyCharacterAnimationTrigger.h"
#include "metascene/MyIKActionTrigger.h"
#include "metascene/MyMetaIk.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/scene/Objects.h"
#include "tests/core/LevelPlayFixture.h"

#include <memory>

using namespace game;
using namespace game::test;
using platform::InputEvent;
using platform::Vector2;

// Drives the meta scene through simulated pointer input and direct calls, then checks the state it
// leaves in the scene objects and the key store. Each test begins with Enter, which installs a
// fresh pointer, writes both level keys and loads the scene, so the helpers that push events work
// only after it. Press and DragOntoGoal queue one event at a time and run a frame after it.
// WaitForHandle comes before a drag, because a drag needs a handle that is already showing.
class MetaScene : public LevelPlayFixture {
protected:
    // Borrowed: the input system owns the source once Enter has moved it in, so this pointer is
    // good only until the next SetSource. It is null before Enter.
    TestPointer* finger = nullptr;

    MyMetaIk& Enter(int metaSceneLevel) {
        platform::SceneManager::SetBuildScenes({"Splash", "MainMenu", "FootBall", "BasketBall", "MetaGame"}, "Splash");
        auto source = std::make_unique<TestPointer>();
        finger = source.get();
        platform::Input::SetSource(std::move(source));
        // The 7 matches no meta level used here (0 to 5), so code that wrote its progress to the
        // main game's key would be noticed.
        SetStore(keys::Level, 7);
        keys::MetaSceneLevel.Set(metaSceneLevel);
        // The keys and the pointer are set before the load, so the scene already finds them when
        // it starts up.
        platform::SceneManager::LoadSceneNow("MetaGame");
        Frames(2);
        return *MyMetaIk::instance;
    }

    // Takes x and y of the marker's position directly as pointer coordinates, with no camera
    // projection.
    static Vector2 ScreenPoint(const platform::RectTransform& marker) {
        return Vector2(marker.position().x, marker.position().y);
    }

    // A tap: down and up a frame apart.
    void Press(Vector2 at) {
        finger->next.push_back(InputEvent::Pointer(InputEvent::Kind::PointerDown, at));
        Frames(1);
        finger->next.push_back(InputEvent::Pointer(InputEvent::Kind::PointerUp, at));
        Frames(1);
    }

    // Runs until the limb's handle shows, at most `seconds`.
    bool WaitForHandle(const MyMetaIk& m, IKType limb, float seconds) {
        // 8 seconds gives 480 frames. The check comes before each frame, so a handle that appears
        // in the very last one still counts as not shown.
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            if (m.targetsStart[size_t(limb)]->gameObject().activeInHierarchy()) return true;
            Frames(1);
        }
        return false;
    }

    // Presses the handle and drags it onto its goal marker, a step a frame.
    void DragOntoGoal(const MyMetaIk& m, IKType limb) {
        const platform::RectTransform& handle = *m.targetsStart[size_t(limb)];
        const platform::RectTransform& goal = *m.targetsEnd[size_t(limb)];
        Vector2 at = ScreenPoint(handle);
        finger->next.push_back(InputEvent::Pointer(InputEvent::Kind::PointerDown, at));
        Frames(1);
        // Stops early once the handle is hidden, and after 120 frames at the latest, so a drag
        // that never completes cannot hang the test.
        for (int frame = 0; frame < 120 && handle.gameObject().activeInHierarchy(); ++frame) {
            const Vector2 error = ScreenPoint(goal) - ScreenPoint(handle);
            // The error is measured from the handle, not the pointer, so a handle that trails or
            // sits off the finger is still steered home. Steps are capped at 20: an error of (30,
            // 40) is 50 long, is scaled by 0.4 and moves the pointer by (12, 16). Within 1 the
            // pointer rests, which also keeps the division away from zero.
            if (error.magnitude() > 1.0f) at = at + error * (std::min(error.magnitude(), 20.0f) / error.magnitude());
            finger->next.push_back(InputEvent::Pointer(InputEvent::Kind::PointerMove, at));
            Frames(1);
        }
        // Sent even when the handle vanished mid-drag, so the pointer is not left pressed.
        finger->next.push_back(InputEvent::Pointer(InputEvent::Kind::PointerUp, at));
        Frames(1);
    }
};

TEST_F(MetaScene, ALimbDraggedOntoItsGoalCompletesTheActionWithNoMainScene) {
    MyMetaIk& m = Enter(0);
    // Proves the premise: no main controller exists, so the limb controls must be served by the
    // scene's own one.
    ASSERT_EQ(IKControll::instance.get(), nullptr);
    ASSERT_EQ(LimbControl::inPlay.get(), &m);
    LevelManager& level = *m.levelManager;
    ASSERT_EQ(level.taskIndex, 0);
    Press(ScreenPoint(*platform::RectTransform::Find(Find("StartButton"))));
    ASSERT_TRUE(WaitForHandle(m, IKType::rightLeg, 8.0f)) << "the kick hands the right leg over";
    Run(1.0f);  // the camera turns to the action's view
    EXPECT_FALSE(level.TaskComplete);
    DragOntoGoal(m, IKType::rightLeg);
    EXPECT_EQ(level.taskIndex, 1) << "the next task started at once";
    EXPECT_EQ(m.playerAnimator->GetInteger("Action"), 0) << "the character runs on";
    // Turns each logged error into a failure of its own, showing its full record.
    for (const auto& e : platform::Log::Records("error")) ADD_FAILURE() << e.dump();
}

TEST_F(MetaScene, TheSceneBridgeTakesTheMainBridgesPlaceSoAClipEventHasOneReceiver) {
    MyMetaIk& m = Enter(0);
    // Looks up by the base type, which would also find a plain main bridge left beside the derived
    // one. The count of one rules that out.
    const auto bridges = m.player->GetComponents<CharacterAnimationTrigger>();
    ASSERT_EQ(bridges.size(), 1u);
    EXPECT_NE(dynamic_cast<MyCharacterAnimationTrigger*>(bridges.front()), nullptr);
    EXPECT_EQ(m.playerAnimController.get(), bridges.front());
    int freezes = 0;
    const platform::EventToken token = CharacterAnimationTrigger::OnFreezeAction.Add([&freezes] { ++freezes; });
    platform::AnimationEvents::Dispatch(*m.player, {0.0f, "FreezeAction", 0});
    EXPECT_EQ(freezes, 1);
    EXPECT_FALSE(bridges.front()->applySpeed);
    // The event is static and the handler refers to a local counter, so it has to be removed
    // before the test returns.
    CharacterAnimationTrigger::OnFreezeAction.Remove(token);
}

TEST_F(MetaScene, SwitchingLevelKeepsTheMainLevelAndHandsOverToBasketballAfterTheLast) {
    struct Case {
        int from, stored;
        const char* scene;
    };
    // Each row is the level entered, the level stored after the switch and the scene then active.
    // The last level, 4, wraps to 0 and leaves for basketball.
    const Case cases[] = {{0, 1, "MetaGame"}, {1, 2, "MetaGame"}, {2, 3, "MetaGame"}, {3, 4, "MetaGame"}, {4, 0, "BasketBall"}};
    for (const Case& c : cases) {
        // Every row gets a new world, so no scene or stored key carries over from the row before.
        FreshWorld();
        MyMetaIk& m = Enter(c.from);
        EXPECT_EQ(m.levelLabel->text, "LEVEL " + std::to_string(c.from + 1) + " / 5");
        m.SwitchLevel();
        Frames(1);
        EXPECT_EQ(keys::MetaSceneLevel.Get(), c.stored) << c.from;
        EXPECT_EQ(Store(keys::Level), 7) << c.from << ": the main game's level";
        EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), c.scene) << c.from;
    }
}

TEST_F(MetaScene, AStoredLevelOutsideTheListPlaysTheFirstAndKeepsTheScenesGame) {
    // With five levels the valid indices are 0 to 4, so 5 is the first one past the end.
    MyMetaIk& m = Enter(5);
    EXPECT_EQ(m.level->name, "KickOff");
    MetaManager& manager = *MetaManager::Instance();
    // Set by hand so that selecting again with the stored 5 would reveal any overwrite of the game
    // type.
    manager.metaGameType = MetaGameType::Bowling;
    m.SelectCurrentLevel();
    EXPECT_EQ(manager.metaGameType, MetaGameType::Bowling);
    // With the per-level list empty, the stored levels 0, 1 and 2 must still select football, golf
    // and bowling. The manager holds bowling at this point, so the first row passes only if the
    // type is really written.
    m.levelGames.clear();
    for (const auto& [stored, game] : {std::pair{0, MetaGameType::Football}, {1, MetaGameType::Golf}, {2, MetaGameType::Bowling}}) {
        keys::MetaSceneLevel.Set(stored);
        m.SelectCurrentLevel();
        EXPECT_EQ(manager.metaGameType, game) << stored;
    }
}

TEST_F(MetaScene, AViewWithChildrenIsAimedAtThroughItsFirstChildWithTheViewsOwnDragData) {
    MyMetaIk& m = Enter(0);
    MyCameraLookAt& camera = *m.cameraLook;
    // View 1 is chosen first, so going to view 0 later is a real change and must also switch view
    // 1's object off.
    camera.SetCameraLook(1);
    EXPECT_EQ(camera.target.get(), camera.targets[1].get()) << "a view without children";
    platform::GameObject* aim = platform::GameObject::Create("Aim");
    aim->transform().SetParent(camera.targets[0].get(), false);
    camera.SetCameraLook(0);
    EXPECT_EQ(camera.target.get(), &aim->transform());
    EXPECT_FALSE(camera.targets[1]->gameObject().activeSelf());
    const Drager& leg = *m.targetsStart[size_t(IKType::rightLeg)]->GetComponent<Drager>();
    // Entry 4 of the view's offsets is the one expected on the right leg's handle.
    EXPECT_FLOAT_EQ(leg.DragOffset, camera.targets[0]->GetComponent<CameraAndHitPointOffSet>()->OffSets[4]);
    camera.SetCameraLook(1);
    // Going back to view 1 must replace the offset taken from view 0.
    EXPECT_FLOAT_EQ(leg.DragOffset, 5.3f);
}

TEST_F(MetaScene, TheRagdollSwitchTakesEveryLimbBackAndStopsAnimationAndIK) {
    MyMetaIk& m = Enter(0);
    // Puts the right leg under limb control first, so the switch has something to take back.
    m.DoAction(IKType::rightLeg, true, nullptr, 1.0f);
    ASSERT_TRUE(m.toggles[size_t(IKType::rightLeg)]->isOn());
    // Toggle 5 works in reverse: off makes the character limp, on brings back IK and the animator.
    m.toggles[5]->SetIsOn(false);
    for (int limb = 0; limb < kLimbCount; ++limb) EXPECT_FALSE(m.toggles[size_t(limb)]->isOn()) << limb;
    EXPECT_FALSE(m.playerIK->enabled());
    EXPECT_FALSE(m.playerAnimator->enabled());
    m.toggles[5]->SetIsOn(true);
    EXPECT_TRUE(m.playerIK->enabled());
    EXPECT_TRUE(m.playerAnimator->enabled());
}
