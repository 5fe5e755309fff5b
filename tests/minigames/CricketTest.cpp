// Cricket: the ball rides in the bowler's hand until the bowl lets it go; the bat goal
// stays inside its ranges with both hands on it; once struck the ball rolls on from where
// its arc landed, and the level is won 3 + 1.4 seconds after the stroke.
#include "tests/minigames/MiniGameFixture.h"

#include "character/CharacterAnimationTrigger.h"
#include "minigames/CricketWorld.h"

namespace game::test {
namespace {

class CricketTest : public MiniGameFixture {};

TEST_F(CricketTest, TheBatGoalStaysInItsRangesAndTheStrokeWinsAfterTheFollow) {
    IKControll& game = StartMiniGame("Cricket");
    CricketWorld& cricket = Level<CricketWorld>();
    Frames(2);
    EXPECT_TRUE(cricket.placeballatHand);
    EXPECT_LT((cricket.ball->transform().position() - game.playerAnimController->ballPoint->position()).magnitude(),
              1e-3f);

    cricket.SetHandsOfBall();
    cricket.SetCameraMechanism();
    ASSERT_TRUE(Until([&] { return cricket.controllPlayer; }, 8.0f)) << "the batting camera never finished";
    EXPECT_LT((cricket.ball->transform().position() - cricket.batHittingPoint->position()).magnitude(), 1e-3f);

    cricket.startTouchPosition = platform::Vector2(0, 0);
    cricket.SteerBat(platform::Vector2(-100000, -100000));  // far beyond the ranges
    EXPECT_FLOAT_EQ(cricket.rightTarget->position().x, cricket.maxXPosition);
    EXPECT_FLOAT_EQ(cricket.rightTarget->position().z, cricket.maxZPosition);
    EXPECT_EQ(cricket.leftTraget->position(), cricket.rightTarget->position());

    cricket.GoFinishLevel();
    EXPECT_FALSE(Until([&] { return Won(); }, CricketWorld::kFollowSeconds + CricketWorld::kWinAfterFollow - 0.1f));
    EXPECT_TRUE(Until([&] { return Won(); }, 0.3f));
    EXPECT_TRUE(cricket.trail->activeSelf());

    // Landed, it rolls on 40 along its facing from the landing point, not toward 40 x forward
    // from the world's origin.
    Run(4.2f);
    const platform::Transform& ball = cricket.ball->transform();
    const platform::Vector3 rolledTo = cricket.ballEndPoint->position() + ball.forward() * CricketWorld::kRollDistance;
    EXPECT_LT((ball.position() - rolledTo).magnitude(), 1e-2f);
}

}  // namespace
}  // namespace game::test
