// The scene-data contracts of the data check: each broken fixture reports exactly its
// problems, with the object path and field, and sound data reports none.
#include "app/EngineSetup.h"
#include "app/SceneContracts.h"
#include "character/Cameralook.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Loads small scene files, runs the scene-data check on each and compares the whole list of
// errors, so a missing, extra or reordered report fails the test as much as a wrong one. The
// fixture builds each scene in its own engine and hands the root objects to a fresh checker. The
// camera rig comes from a separate scene, because views can only be judged against a rig's lists.
// The rig is optional, and the second test shows what the check still covers without one.
const std::string kFixtures = std::string(LIMBRUSH_SOURCE_DIR) + "/tests/fixtures/app/contracts/";

// The file is not held here: it is the same for all problems of a case and is compared with the
// case's own file name.
struct Expected {
    std::string objectPath, field, message;
};

class SceneContractsTest : public ::testing::Test {
protected:
    // Runs before each test body, so the data directory and the component types are in place
    // before the first fixture scene is built.
    void SetUp() override {
        platform::Assets::SetDataDir(LIMBRUSH_DATA_DIR);
        game::RegisterAllTypes();
    }

    // The returned pointers own nothing and are used after the local `scene` has ended, so they
    // are good only while the objects themselves live.
    std::vector<platform::GameObject*> Build(const std::string& name) {
        const std::string file = kFixtures + name;
        // Each call makes a new scene with its own handle. Within one test the fixtures therefore
        // pile up in the engine, and a check sees only the roots passed to it.
        int handle = engine_.CreateScene(name, file, -1);
        platform::BuiltScene scene =
            platform::SceneLoader::BuildSceneJson(platform::SceneLoader::ReadJsonFile(file), file, handle);
        std::vector<platform::GameObject*> roots;
        for (const auto& root : scene.roots) roots.push_back(root.get());
        return roots;
    }

    // The roots are searched in order and the first Cameralook found supplies the views. Without
    // one the result is empty, which the check takes as "no rig" and not as an error, so callers
    // must test it.
    std::optional<game::CameraRigViews> Rig() {
        for (platform::GameObject* root : Build("rig.json"))
            if (auto* look = root->GetComponentInChildren<game::Cameralook>(true)) return game::CameraRigViews::Of(*look);
        return std::nullopt;
    }

    // The rig is taken by value and moved into a checker that lives for this one call, so nothing
    // carries over between fixtures. The path passed in is the one the errors must name as their
    // file.
    std::vector<platform::DataError> Check(const std::string& name, std::optional<game::CameraRigViews> rig) {
        return game::SceneContracts(std::move(rig)).Check(kFixtures + name, Build(name));
    }

    // The test framework makes a new fixture object per test, so scenes built in one test are not
    // in the engine of the next.
    platform::Engine engine_;
};

TEST_F(SceneContractsTest, EachBrokenContractIsReportedWhereItIs) {
    // The middle part shared by the camera messages. Views count from 0, so view 3 of a list of 3
    // is past the end. View 2 of that same list is also reported below, so an index within the
    // count can be missing too.
    const std::string viewMissing = "does not exist in the camera rig's ";
    const struct {
        std::string file;
        std::vector<Expected> problems;
    } cases[] = {
        {"good.json", {}},
        {"limbs.json",
         {{"Short", "bonesIks",
           "expected 5 limb targets (spine, leftHand, rightHand, leftLeg, rightLeg), found 4"},
          {"Characters/Swapped", "bonesIks", "limb target 1 should be leftHand but is rightHand"},
          {"Characters/Swapped", "bonesIks", "limb target 2 should be rightHand but is leftHand"},
          {"Characters/Swapped", "bonesIks", "limb target 4 (rightLeg) is empty"}}},
        {"goals.json",
         {{"Level/TwoHands", "endTarget", "expected one goal per entry of actionIks (2), found 1"},
          {"Level/Hole", "endTarget", "goal 1 (of rightLeg) is empty"},
          {"Level/FightStart", "endTarget", "expected one goal per entry of actionIks (1), found 0"},
          {"Level/MetaKick", "endTarget", "expected one goal per entry of actionIks (1), found 0"}}},
        {"camera.json",
         {{"OldLevel/Far", "cameraPosition", "camera view 3 " + viewMissing + "targetsOld, which has 3"},
          {"OldLevel/Unset", "cameraPosition", "camera view 2 " + viewMissing + "targetsOld, which has 3"},
          {"OldLevel/Calls", "UponNexTaskStarted", "camera view 7 " + viewMissing + "targetsOld, which has 3"},
          {"OldLevel/Calls", "UponNexTaskStarted", "camera view 1 " + viewMissing + "StartTargetsOld, which has 1"},
          {"NewLevel", "newCamera", "camera view 0 " + viewMissing + "StartTargetsNew, which has 0"},
          {"Loose", "cameraPosition", "camera view 1 " + viewMissing + "targetsNew, which has 1"}}},
        {"segments.json",
         {{"Bar/x2", "name", "segment name \"x2\" is not a segment number 0 to 4"},
          {"Bar/5", "name", "segment name \"5\" is not a segment number 0 to 4"},
          {"Bar/-1", "name", "segment name \"-1\" is not a segment number 0 to 4"},
          {"Bare/Needle", "", "no multiplier segments (2D colliders) beside the needle"}}},
        {"fighters.json",
         {{"Level/Brute", "movesIndexes", "2 entries for the 3 exchanges of the level's tasks"},
          {"Level/Brute", "forces", "1 entries for the 3 exchanges of the level's tasks"},
          {"Level/Unarmed", "Weapon", "expected a weapon object with a collider and a FighterWeapon"}}},
        {"follow_rig.json", {{"Low", "height", "-2 is below what the rig follows"}}},
        {"balls.json",
         {{"NoMisses", "leftTargetPos", "the ball has no point to aim at here"},
          {"NoMisses", "rightTargetPos", "the ball has no point to aim at here"},
          {"GolfBall", "averageShotPoint", "the ball has no point to aim at here"}}},
        {"ball_sports.json",
         {{"Golf", "effectConfigs", "expected 3 portals, found 2"},
          {"Golf", "effectConfigs[1].obj", "a portal is a trigger tagged \"Goal\""},
          {"FireBrigade/Jet", "totalCount", "the level has 2 fires, totalCount is 3"}}},
        {"menus.json",
         {{"Characters", "characterImages", "1 tile holders for 2 characters"},
          {"Characters/Tile1", "charactersNew[1].characterImage", "the tile has no \"Locked\""},
          {"Characters/Tile1", "charactersNew[1].characterImage", "the tile's second child has no \"Lock\""},
          {"Characters/Tile1", "charactersNew[1].characterImage", "the tile's second child has no \"VideoLock\""},
          {"Wheel", "prizes", "3 prizes for 2 sectors"},
          {"Wheel/Parts/Solid", "", "the sector has no 2D trigger"},
          {"Wheel/Parts/Solid", "", "the sector's fifth child shows no prize"}}},
    };
    // Built once and copied into each check, since Check takes the rig by value.
    const std::optional<game::CameraRigViews> rig = Rig();
    // Without a rig the camera case would find nothing and fail on its count, far from the cause,
    // so the test stops here.
    ASSERT_TRUE(rig);
    for (const auto& c : cases) {
        // All cases share the expectations below; the trace tells which fixture a failure belongs
        // to.
        SCOPED_TRACE(c.file);
        const std::vector<platform::DataError> found = Check(c.file, rig);
        // Must stop the test on a mismatch: the loop reads both lists with one index and would run
        // past the end of the shorter one.
        ASSERT_EQ(found.size(), c.problems.size());
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].file, kFixtures + c.file);
            EXPECT_EQ(found[i].objectPath, c.problems[i].objectPath);
            EXPECT_EQ(found[i].field, c.problems[i].field);
            EXPECT_EQ(found[i].message, c.problems[i].message);
        }
    }
}

TEST_F(SceneContractsTest, WithoutARigCameraViewsAreNotChecked) {
    // The same file gives six problems when a rig is passed.
    EXPECT_TRUE(Check("camera.json", std::nullopt).empty());
    EXPECT_EQ(Check("goals.json", std::nullopt).size(), 4u);  // the other contracts still hold
}

}  // namespace
