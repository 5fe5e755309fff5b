// The real main scene from a fresh store: what the first load shows, the start
// through the start button, the win panel and the 1x claim, and the next level.
#include "LevelPlayFixture.h"

#include "core/RewardBar.h"
#include "shell/StoreKeys.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

class MainSceneTest : public LevelPlayFixture {};

TEST_F(MainSceneTest, AFreshStoreLoadsTheFirstLevelWithItsLabelBarTextsAndNoBonusPanel) {
    IKControll& controller = LoadMainMenu();
    Frames(2);
    ASSERT_TRUE(controller.level);
    EXPECT_EQ(controller.level->name, "Level1");
    EXPECT_EQ(controller.currentLevel, 0);
    EXPECT_EQ(controller.levelNoTxt->text, "LEVEL 1");
    EXPECT_EQ(controller.currentLevetText->text, "1");
    EXPECT_EQ(controller.nextLevelText->text, "2");
    EXPECT_FALSE(controller.BonusLevelPanel->activeSelf());
    EXPECT_EQ(controller.cameraindex, 0);
    ASSERT_TRUE(controller.player);
    EXPECT_TRUE(controller.StartGamePanal->activeInHierarchy());
    for (const auto& e : platform::Log::Records("error")) ADD_FAILURE() << e.dump();
}

TEST_F(MainSceneTest, StartWinClaimOnceAndTheNextLevelLoads) {
    IKControll& controller = LoadMainMenu();
    Frames(2);
    Tap(Find("StartButton"));
    EXPECT_FALSE(controller.StartGamePanal->activeSelf());
    EXPECT_EQ(controller.playerAnimator->GetInteger("Action"), 0);

    controller.LevelComplete();  // as the finish line calls it
    EXPECT_TRUE(controller.LevelCompletePanal->activeSelf());
    Run(4.5f);  // the reward character's first half is uncovered, then the claim buttons show
    EXPECT_EQ(controller.RewardPrecentageText->text, "50%");
    EXPECT_TRUE(controller.levelCompleteAnimator->GetBool("ShowPhase2"));
    EXPECT_GT(controller.rewardBar->currentMultiplier, 1);  // the sweeping needle crossed the segments
    EXPECT_EQ(controller.rewardBar->rewardText->text, std::to_string(100 * controller.rewardBar->currentMultiplier));

    Tap(Find("SingleReward"));
    EXPECT_FALSE(controller.singleRewardButton->interactable);
    Run(3.0f);  // the coins fly to the counter; their landing takes the reward
    EXPECT_EQ(Store(keys::Money), 100);
    EXPECT_EQ(Store(keys::Level), 1);
    ASSERT_TRUE(controller.level);
    EXPECT_EQ(controller.level->name, "Level2");
    EXPECT_EQ(controller.levelNoTxt->text, "LEVEL 2");
    EXPECT_FALSE(controller.LevelCompletePanal->activeSelf());
    EXPECT_TRUE(controller.StartGamePanal->activeSelf());
    for (const auto& e : platform::Log::Records("error")) ADD_FAILURE() << e.dump();
}

}  // namespace
}  // namespace game::test
