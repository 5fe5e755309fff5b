// The game from the first shot to the way out: three baskets win and a ball in the fail
// zone without a basket fails; what the store holds after a claim or a skip as a regular
// level and as the meta games' side game, and the names each reports under.
#include "core/RewardSpeedoMeter.h"
#include "platform/physics/SphereCollider.h"
#include "services/Data_Corvane.h"
#include "tests/basketball/BasketballTestScene.h"

using namespace game;
using namespace game::test;

// Plays the real basketball scene by setting the arrow and shooting, then checks the goal count,
// the panels, the store and the analytics calls. An arrow at 0 degrees scores and one at 60
// misses. The results depend on delays after the basket and after the landing, so the seconds each
// test runs are part of what it checks. Where a flight cannot give the wanted moment, the test
// calls the trigger itself.
class BasketballGame : public BasketballScene {
protected:
    // Three perfect shots, each given time to score and be reset.
    void ScoreThree(BasketBallControl& b) {
        for (int i = 0; i < 3; ++i) ShootAt(b, 0.0f, 4.5f);
    }
};

TEST_F(BasketballGame, ThreeBasketsWinAndAMissWithoutABasketFails) {
    BasketBallControl& won = Enter(0, -1);
    ScoreThree(won);
    EXPECT_EQ(int(GoalTrigger::GoalNumber), 3);
    EXPECT_TRUE(won.LevelCompletePanal->activeSelf());
    EXPECT_FALSE(won.LevelFailPanal->activeSelf()) << "the balls that scored landed in the fail zone too";
    EXPECT_EQ(won.rewardSpeedoMeter->currentReward, float(won.reward));

    // Loads the scene again, so `won` must not be used from here on. The goal count of 0 at the
    // end shows that the three baskets were not carried over.
    BasketBallControl& lost = Enter(0, -1);
    // The shot needs part of these three seconds to land, so the three-second delay cannot have
    // passed yet. After three more it has.
    ShootAt(lost, 60.0f, 3.0f);
    EXPECT_FALSE(lost.LevelFailPanal->activeSelf()) << "the miss shows three seconds after the landing";
    Run(3.0f);
    EXPECT_TRUE(lost.LevelFailPanal->activeSelf());
    EXPECT_EQ(int(GoalTrigger::GoalNumber), 0);
}

// The basket's `win` is reset four seconds after it; a ball that scored and lands later than
// a second after the basket would fail the game with the shot that won it.
TEST_F(BasketballGame, TheShotThatScoredNeverFailsHoweverLateItLands) {
    BasketBallControl& b = Enter(0, -1);
    ShootAt(b, 0.0f, 1.0f);
    ASSERT_EQ(int(GoalTrigger::GoalNumber), 1);
    Run(1.0f);
    FailTrigger& zone = *platform::FindObjectOfType<FailTrigger>();
    // Stands in for a late landing. The basket fell within the first second and another has
    // passed, so this comes at least a second after it.
    zone.OnTriggerEnter(*b.GetComponent<platform::SphereCollider>());
    // Longer than the three seconds a miss takes to show, so a wrongly started fail would be
    // visible by now.
    Run(5.0f);
    EXPECT_FALSE(b.LevelFailPanal->activeSelf());
    ShootAt(b, 60.0f, 7.0f);
    EXPECT_TRUE(b.LevelFailPanal->activeSelf()) << "the next shot that misses still fails";
}

// `win` stays set for two seconds after the ball is back; a quick shot scores all the same.
TEST_F(BasketballGame, AShotTakenAsSoonAsTheBallIsBackScoresAndAPassTwiceCountsOnce) {
    BasketBallControl& b = Enter(0, -1);
    ShootAt(b, 0.0f, 3.0f);
    // These two checks pin the moment the test is about: the ball is back and `win` is still set.
    // If the timing changed, the next shot would prove nothing.
    ASSERT_FALSE(b.isMoving);
    ASSERT_TRUE(b.win);
    ShootAt(b, 0.0f, 1.0f);
    EXPECT_EQ(int(GoalTrigger::GoalNumber), 2);
    GoalTrigger& basket = *platform::FindObjectOfType<GoalTrigger>();
    // The third pass after two shots, made by hand, so the count stays at 2 while the meter has
    // sped up three times.
    basket.OnTriggerEnter(*b.GetComponent<platform::SphereCollider>());
    EXPECT_EQ(int(GoalTrigger::GoalNumber), 2) << "the same shot through the basket again";
    EXPECT_FLOAT_EQ(b.lerpSpeed, 1.6f) << "but the meter speeds up on every pass";
    Run(7.0f);
    EXPECT_FALSE(b.LevelFailPanal->activeSelf());
}

TEST_F(BasketballGame, AClaimOrASkipRecordsTheProgressOfItsMode) {
    struct Case {
        const char* how;
        int metaLevel;
        bool skip;
        int level, metaAfter, money;
    };
    // All start at level 5 with 50 money. A regular level moves on to 6, while the side game
    // leaves the level at 5 and ends the meta level. A claim adds 100 and a skip adds nothing.
    const Case cases[] = {
        {"regular level, claimed", -1, false, 6, -1, 150},
        {"side game, claimed", 2, false, 5, -1, 150},
        {"regular level, skipped", -1, true, 6, -1, 50},
        {"side game, skipped", 2, true, 5, -1, 50},
    };
    for (const Case& c : cases) {
        FreshWorld();
        UseBuildScenes();
        BasketBallControl& b = Enter(5, c.metaLevel, 50);
        EXPECT_EQ(b.backButton->activeSelf(), c.metaLevel != -1) << c.how;
        if (c.skip) {
            // The code says which reward is due, and GiveReward then carries it out as after a
            // watched video.
            Data_Corvane::WatchVideoIndex = int(RewardCode::SkipBasketball);
            Data_Corvane::GiveReward();
        } else {
            ScoreThree(b);
            EXPECT_EQ(Store(keys::Level), 5) << c.how << ": a win alone records nothing";
            b.rewardSpeedoMeter->Get1xRewardBasketBall();
            ASSERT_TRUE(b.MoneyAddAnim->activeSelf()) << c.how;
            EXPECT_FALSE(b.singleRewardButton->interactable) << c.how;
            b.GiveReward();
            // The second call must not pay again: 50 and 100 make 150, not 250.
            b.GiveReward();
        }
        EXPECT_EQ(Store(keys::Level), c.level) << c.how;
        EXPECT_EQ(Store(keys::MetaLevel), c.metaAfter) << c.how;
        EXPECT_EQ(Store(keys::Money), c.money) << c.how;
        // The change of scene takes effect in the next frame.
        Frames(1);
        EXPECT_EQ(ActiveScene(), "MainMenu") << c.how;
    }
}

TEST_F(BasketballGame, HomeFromTheSideGameReachesTheMainMenuWithTheMetaLevelEnded) {
    // Level, meta level and money all start at values that differ from the defaults, so it shows
    // that only the meta level is reset.
    BasketBallControl& b = Enter(13, 19, 50);
    b.Home();
    Frames(3);
    EXPECT_EQ(ActiveScene(), "MainMenu") << "not the meta games again";
    EXPECT_EQ(Store(keys::MetaLevel), -1);
    EXPECT_EQ(Store(keys::Level), 13);
    EXPECT_EQ(Store(keys::Money), 50);
}

TEST_F(BasketballGame, TheVideoMultiplierPaysTheNeedlesMultiplier) {
    BasketBallControl& b = Enter(4, -1);
    ScoreThree(b);
    RewardSpeedoMeter& meter = *b.rewardSpeedoMeter;
    meter.needle->SetLocalEulerAngles(platform::Vector3(0.0f, 0.0f, 0.0f));  // the middle of the dial: 8x
    // A running animation would turn the needle away from the angle just set. The frame after it
    // lets the meter work with the new angle.
    meter.needleAnim->SetEnabled(false);
    Frames(1);
    meter.VideoMultipleRewardBasketball();
    EXPECT_EQ(Data_Corvane::WatchVideoIndex, int(RewardCode::MultipleRewardBasketball));
    Data_Corvane::GiveReward();
    EXPECT_TRUE(b.MoneyAddAnim->activeSelf());
    // The video reward only starts the money animation; this call pays. The store began at 0
    // money, so it then holds just the multiplied reward.
    b.GiveReward();
    EXPECT_EQ(Store(keys::Money), 8 * b.reward);
}

TEST_F(BasketballGame, EachModeReportsUnderItsOwnNames) {
    struct Case {
        int level, metaLevel;
        std::vector<std::string> start, fail;
    };
    // Reported numbers are one above the stored ones: level 20 is sent as 21 and meta level 2 as
    // 3. When a meta level is set, the regular level does not appear in any call.
    const Case cases[] = {
        {20, -1,
         {R"(game-analytics progression ["Level_21_Game_Start","Game_Start"])",
          R"(custom-events eventAttributes Game_Start {"Level":21})", R"(custom-events event Game_Level {"Level_21":"Start"})",
          "event-analytics event level_21_start", R"(custom-events event GameData {"Level_21":"Start"})"},
         {R"(game-analytics progression ["Level_21_Game_Fail","Game_Fail"])",
          R"(custom-events eventAttributes Game_Fail {"Level":21})", R"(custom-events event Game_Level {"Level_21":"Fail"})",
          "event-analytics event level_21_fail", R"(custom-events event GameData {"Level_21":"Fail"})"}},
        {20, 2,
         {R"(game-analytics progression ["MetaLevel_3_Game_Start","Game_Start"])",
          R"(custom-events eventAttributes Meta_Game_Start {"MetaLevel":3})",
          R"(custom-events event Game_Level {"MetaLevel_3":"Start"})", "event-analytics event Metalevel_3_start",
          R"(custom-events event GameData {"MetaLevel_3":"Start"})"},
         {R"(game-analytics progression ["MetaLevel_3_Game_Fail","Game_Fail"])",
          R"(custom-events eventAttributes Meta_Game_Fail {"MetaLevel":3})",
          R"(custom-events event Game_Level {"MetaLevel_3":"Fail"})", "event-analytics event Metalevel_3_fail",
          R"(custom-events event GameData {"MetaLevel_3":"Fail"})"}},
    };
    for (const Case& c : cases) {
        FreshWorld();
        UseBuildScenes();
        // Must come before Enter, because the start calls are sent while the scene is entered. Its
        // object survives that load, and its own log entries are cleared.
        ReadyAnalytics();
        BasketBallControl& b = Enter(c.level, c.metaLevel);
        EXPECT_EQ(Calls(), c.start);
        // Drops the start calls, so the second comparison sees only those of the fail.
        platform::Log::ClearRecords();
        b.LevelFail();
        EXPECT_EQ(Calls(), c.fail);
    }
}
