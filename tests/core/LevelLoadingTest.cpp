// How one load decides what to play: the play-mode table, the random level past the
// end of the catalogue, the bonus panel, the labels of a special mission and the sky.
#include "ControllerRig.h"

#include "shell/StoreKeys.h"
#include "platform/render/RenderSettings.h"

#include <limits>

namespace game::test {
namespace {

// Sets the stored requests and scene options, lets the rig build the controller, and checks which
// level was loaded and what the load wrote to the labels, the sky and the store. The load happens
// inside Build, so whatever should influence the choice must be in place before it. The table
// tests start each case in a new world, since a load also changes stored values. Some tests go on
// to restart, claim or skip to see what survives the next load.
class LevelLoadingTest : public LevelPlayFixture {
protected:
    ControllerRig rig;
};

TEST_F(LevelLoadingTest, ThePlayModeFollowsTheRequestsInTheirOrderOfPrecedence) {
    struct Case {
        const char* name;
        int metaLevel, loadMission, sendToWorld;
        bool showWorld;
        const char* level;
        int sendToWorldAfter, loadMissionAfter;
    };
    // A meta request wins over a mission, an open world already showing wins over a mission, and a
    // mission wins over a world request. The world request is cleared only when it decides the
    // load; otherwise it stays stored for a later one. The mission request survives the load in
    // every row.
    const Case cases[] = {
        {"normal", -1, 0, 0, false, "Level0", 0, 0},
        {"meta level", 3, 0, 1, false, "Meta3", 1, 0},
        {"meta level beats a mission", 5, 1, 0, false, "Meta5", 0, 1},
        {"special mission", -1, 1, 0, false, "Mission2", 0, 1},
        {"the world request waits behind a mission", -1, 1, 1, false, "Mission2", 1, 1},
        {"an open world already chosen beats a mission", -1, 1, 0, true, "World", 0, 1},
        {"the world request is consumed", -1, 0, 1, false, "World", 0, 0},
    };
    for (const Case& c : cases) {
        FreshWorld();
        ControllerRig fresh;
        SetStore(keys::MetaLevel, c.metaLevel);
        SetStore(keys::LoadMisson, c.loadMission);
        SetStore(keys::SendMeToWorld, c.sendToWorld);
        // A mission index other than 0 tells a mission that follows the stored index apart from
        // one that just takes the first entry.
        SetStore(keys::SpeicalLevelIndex, 2);
        // showWorld is state of the controller, not a stored key, so it is set between Prepare and
        // Build.
        fresh.Prepare().showWorld = c.showWorld;
        IKControll& controller = fresh.Build();
        EXPECT_EQ(fresh.LevelName(), c.level) << c.name;
        EXPECT_EQ(controller.metaIndex, c.metaLevel) << c.name;
        EXPECT_EQ(Store(keys::SendMeToWorld), c.sendToWorldAfter) << c.name;
        EXPECT_EQ(Store(keys::LoadMisson), c.loadMissionAfter) << c.name;
        EXPECT_EQ(controller.backButton->activeSelf(), c.metaLevel != -1) << c.name;
    }
}

TEST_F(LevelLoadingTest, OnlyTheSpecialEventLevelBringsItsOwnSky) {
    for (int meta : {-1, 3, 14, 15}) {
        FreshWorld();
        ControllerRig fresh;
        SetStore(keys::MetaLevel, meta);
        IKControll& controller = fresh.Build();
        // The other meta levels keep the sky of the normal level the store points at, here level
        // 0.
        const std::string expected = meta == IKControll::kSpecialEventLevel ? "Meta14Sky" : "Level0Sky";
        // Fatal, because the next line dereferences the skybox.
        ASSERT_TRUE(platform::RenderSettings::skybox) << meta;
        EXPECT_EQ(platform::RenderSettings::skybox->name, expected) << meta;
        EXPECT_EQ(controller.levelNoTxt->text, meta == -1 ? "LEVEL 1" : "Meta" + std::to_string(meta)) << meta;
    }
}

TEST_F(LevelLoadingTest, PastTheCatalogueOneRandomLevelIsKeptAcrossRestartsUntilTheRewardIsTaken) {
    // Stored 7 lies past the rig's catalogue. The label still shows the stored number plus one,
    // "LEVEL 8", while currentLevel holds the entry drawn in its place.
    SetStore(keys::Level, 7);
    IKControll& controller = rig.Build();
    const int chosen = controller.currentLevel;
    ASSERT_GE(chosen, 0);
    ASSERT_LT(chosen, ControllerRig::kNormalLevels);
    // Several restarts make it unlikely that a level drawn anew each time would match by chance.
    for (int i = 0; i < 4; ++i) {
        controller.Restart();
        EXPECT_EQ(controller.currentLevel, chosen);
        EXPECT_EQ(rig.LevelName(), "Level" + std::to_string(chosen));
        EXPECT_EQ(controller.levelNoTxt->text, "LEVEL 8");
    }
    controller.GiveReward();
    EXPECT_EQ(Store(keys::Level), 8);
    EXPECT_EQ(controller.levelNoTxt->text, "LEVEL 9");
}

TEST_F(LevelLoadingTest, TheBonusPanelShowsAfterEveryFourthLevelExceptRightAfterTheBonusLevel) {
    struct Case {
        int level, bonusLevel;
        bool shown;
    };
    // Level 0 divides by four but nothing has been won yet, so it shows no panel. Levels 4 and 8
    // do, unless the BonusLevel flag is set.
    for (const Case& c : {Case{0, 0, false}, Case{3, 0, false}, Case{4, 0, true}, Case{8, 0, true}, Case{4, 1, false}}) {
        FreshWorld();
        ControllerRig fresh;
        SetStore(keys::Level, c.level);
        SetStore(keys::BonusLevel, c.bonusLevel);
        IKControll& controller = fresh.Prepare();
        // Fills the catalogue up to index 8, so that levels 4 and 8 are real entries and not
        // random replacements.
        for (int i = ControllerRig::kNormalLevels; i <= 8; ++i) controller.levels1.push_back(fresh.Entry("Extra", 10));
        fresh.Build();
        EXPECT_EQ(controller.BonusLevelPanel->activeSelf(), c.shown) << c.level << " " << c.bonusLevel;
        // The load clears the flag, so it holds the panel back only once.
        EXPECT_EQ(Store(keys::BonusLevel), 0);
    }
}

// The label names the mission ("LEVEL 4" would pass it off as a normal level); the bar numbers it.
TEST_F(LevelLoadingTest, ASpecialMissionShowsItsNameAndNumbersItsBarByTheMission) {
    SetStore(keys::LoadMisson, 1);
    SetStore(keys::SpeicalLevelIndex, 3);
    // A normal level far from the mission's number: a bar numbered by it would read 10 and 11
    // instead of 4 and 5.
    SetStore(keys::Level, 9);
    IKControll& controller = rig.Build();
    EXPECT_EQ(controller.levelNoTxt->text, "Mission3");
    EXPECT_EQ(controller.currentLevetText->text, "4");
    EXPECT_EQ(controller.nextLevelText->text, "5");
}

TEST_F(LevelLoadingTest, ASceneWithoutAnOpenWorldPlaysTheNormalLevelInstead) {
    SetStore(keys::SendMeToWorld, 1);
    rig.Prepare().WorldLevel = nullptr;
    IKControll& controller = rig.Build();
    EXPECT_EQ(rig.LevelName(), "Level0");
    // The mode flag must be off as well, to agree with the normal level that was loaded.
    EXPECT_FALSE(controller.showWorld);
}

// Stored values outside what the scene offers would stop every launch: the load falls
// back to the first entry and puts the store right.
TEST_F(LevelLoadingTest, AStoredCharacterOrMissionOutsideTheListFallsBackAndIsRepaired) {
    SetStore(keys::Player, 99);
    SetStore(keys::LoadMisson, 1);
    SetStore(keys::SpeicalLevelIndex, 40);
    // A second rig without FreshWorld, which would wipe the bad values stored above.
    ControllerRig fresh;
    IKControll& controller = fresh.Build();
    EXPECT_EQ(fresh.LevelName(), "Mission0");
    EXPECT_TRUE(controller.player);
    EXPECT_EQ(Store(keys::Player), 0);
    EXPECT_EQ(Store(keys::SpeicalLevelIndex), 0);
}

TEST_F(LevelLoadingTest, TheLastLevelNumberDoesNotWrapIntoNegatives) {
    constexpr int kLast = std::numeric_limits<int>::max();
    // Adding one to the largest int is undefined behaviour in C++. The claim and the skip each
    // advance the level, so both must stop at the limit.
    SetStore(keys::Level, kLast);
    IKControll& controller = rig.Build();
    controller.GiveReward();
    EXPECT_EQ(Store(keys::Level), kLast);
    controller.SkipLevel();
    EXPECT_EQ(Store(keys::Level), kLast);
}

}  // namespace
}  // namespace game::test
