// The football scene entered and left: what the store holds right after a claim, a skip,
// the back button, and a run that ends (is killed) after the win before the prize is
// collected, as a meta level, a normal level and a special mission.
#include "core/RewardSpeedoMeter.h"
#include "meta/BallPhysics.h"
#include "meta/MetaHandler.h"
#include "tests/core/LevelPlayFixture.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::test;

namespace {

// Compares the five stored progress values before and after each way out of the football scene.
// Enter() writes them to the store and loads the scene, Score() reports a goal without any flight,
// and Now() reads the store back as a Stored. The tests check the store straight after the call
// that leaves, and let a frame run only then, because that frame brings in the main scene. A
// handler returned by Enter() belongs to the loaded scene and must not be used after that frame.
struct Stored {
    int level, meta, mission, missionIndex, money;
    bool operator==(const Stored&) const = default;
};

// Lets gtest print the values by name when a comparison fails, where it would otherwise show raw
// bytes.
std::ostream& operator<<(std::ostream& o, const Stored& s) {
    return o << "Level " << s.level << ", MetaLevel " << s.meta << ", LoadMisson " << s.mission
             << ", speicalLevelIndex " << s.missionIndex << ", Money " << s.money;
}

}  // namespace

class FootballFlow : public LevelPlayFixture {
protected:
    MetaHandler& Enter(const Stored& s) {
        // The store is written before the scene is loaded, so that the scene starts in the mode
        // under test.
        SetStore(keys::Level, s.level);
        SetStore(keys::MetaLevel, s.meta);
        SetStore(keys::LoadMisson, s.mission);
        SetStore(keys::SpeicalLevelIndex, s.missionIndex);
        SetStore(keys::Money, s.money);
        platform::SceneManager::LoadSceneNow("FootBall");
        Frames(2);
        return *MetaHandler::instance;
    }

    static Stored Now() {
        return {Store(keys::Level), Store(keys::MetaLevel), Store(keys::LoadMisson), Store(keys::SpeicalLevelIndex),
                Store(keys::Money)};
    }

    // The goal from a stopped green meter (500) and its win panel.
    void Score(MetaHandler& h) {
        h.ball->OnBallHit.Invoke(true);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(h.LevelCompletePanal->activeSelf());
    }
};

TEST_F(FootballFlow, CollectingThePrizePaysItAndRecordsTheModesProgress) {
    struct Case {
        const char* mode;
        Stored before, after;
    };
    // The numbers are level, meta, mission, mission index and money. Each mode adds 500 and moves
    // one thing on: the meta level goes back to -1, the normal level rises from 3 to 4, and a
    // mission clears its flag and raises its index, which returns from 4 to 0.
    const Case cases[] = {
        {"meta level", {3, 0, 0, 2, 100}, {3, -1, 0, 2, 600}},
        {"normal level", {3, -1, 0, 2, 100}, {4, -1, 0, 2, 600}},
        {"special mission", {3, -1, 1, 2, 100}, {3, -1, 0, 3, 600}},
        {"last special mission", {3, -1, 1, 4, 100}, {3, -1, 0, 0, 600}},
    };
    for (const Case& c : cases) {
        FreshWorld();
        MetaHandler& h = Enter(c.before);
        Score(h);
        EXPECT_EQ(Now(), c.before) << c.mode << ": a win alone records nothing (a run killed now loses nothing)";
        h.rewardSpeedoMeter->Get1xRewardFootball();
        ASSERT_TRUE(h.MoneyAddAnim->activeSelf()) << c.mode;
        h.GiveReward();
        EXPECT_EQ(Now(), c.after) << c.mode;
        // A second call must leave the money at 600 and not raise it to 1100.
        h.GiveReward();
        EXPECT_EQ(Now(), c.after) << c.mode << ": one prize per win";
        Frames(1);
        EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "MainMenu") << c.mode;
    }
}

TEST_F(FootballFlow, LeavingWithoutThePrizeKeepsTheProgressItCameWith) {
    struct Case {
        const char* how;
        Stored before, after;
    };
    // Money stays at 100 in every case. Going back clears only the meta level, while a skip raises
    // the level unless a meta level was played; a special mission keeps its flag and index both
    // ways.
    const Case cases[] = {
        {"back from a meta level", {3, 0, 0, 2, 100}, {3, -1, 0, 2, 100}},
        {"back from a special mission", {3, -1, 1, 2, 100}, {3, -1, 1, 2, 100}},
        {"skip of a meta level", {3, 0, 0, 2, 100}, {3, -1, 0, 2, 100}},
        {"skip of a normal level", {3, -1, 0, 2, 100}, {4, -1, 0, 2, 100}},
        {"skip of a special mission", {3, -1, 1, 2, 100}, {4, -1, 1, 2, 100}},
    };
    for (const Case& c : cases) {
        FreshWorld();
        MetaHandler& h = Enter(c.before);
        // The button shows only for a meta level, so the special mission's way back is tested by
        // calling the handler directly.
        EXPECT_EQ(h.backButton->activeSelf(), c.before.meta != -1) << c.how;
        Score(h);
        if (std::string(c.how).starts_with("back"))
            h.OnPressingBackButton();
        else
            h.SkipLevelFootball();
        EXPECT_EQ(Now(), c.after) << c.how;
        Frames(1);
        EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "MainMenu") << c.how;
        // Read again because the main scene could change the store while it starts.
        EXPECT_EQ(Now(), c.after) << c.how << ", once the main scene is loaded";
    }
}

TEST_F(FootballFlow, TheMeterDecidesThePrizeAndAMissShowsTheFailPanel) {
    MetaHandler& h = Enter({3, 0, 0, 0, 0});
    EXPECT_EQ(h.currentCash, MetaHandler::kGoodCash) << "the needle starts in the middle";
    h.ball->OnBallHit.Invoke(false);
    EXPECT_TRUE(h.LevelFailPanal->activeSelf());
    // A goal that arrives after the miss must not open the win panel as well.
    h.ball->OnBallHit.Invoke(true);
    EXPECT_FALSE(h.LevelCompletePanal->activeSelf()) << "no win over the fail panel";
}
