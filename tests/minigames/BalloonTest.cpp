// The balloon level: the character's arrival pose hands its hands to the pump; only
// mostly vertical strokes move the handle, only downward ones inflate (by |travel| x 0.1),
// and the stroke that reaches full size makes it exactly full: the character goes limp,
// the balloon is tied to its left thigh and rises by (0, 1.2, -0.5) before steering starts.
#include "tests/minigames/MiniGameFixture.h"

#include "character/PlayerIKSetup.h"
#include "minigames/BallonFillingLevel.h"
#include "platform/core/Time.h"

namespace game::test {
namespace {

class BalloonTest : public MiniGameFixture {};

TEST_F(BalloonTest, DownwardStrokesInflateToExactlyFullSizeThenTheLimpCharacterRisesTiedToTheBalloon) {
    IKControll& game = StartMiniGame("Balloon");
    BallonFillingLevel& level = Level<BallonFillingLevel>();
    ASSERT_TRUE(Until([&] { return level.shit; }, 10.0f)) << "the hands never reached the pump";
    EXPECT_TRUE(game.playerIKSetup->shit);
    Run(0.5f);  // the arrival's own camera reset is behind us
    platform::Transform& balloon = level.balloon->transform();
    const float size = balloon.localScale().x;
    const float handleY = level.handle->position().y;

    level.startTouchPosition = platform::Vector2(100, 300);
    level.Pump(platform::Vector2(200, 330));  // sideways: nothing moves, the start stays
    EXPECT_FLOAT_EQ(balloon.localScale().x, size);
    EXPECT_FLOAT_EQ(level.handle->position().y, handleY);
    EXPECT_EQ(level.startTouchPosition, platform::Vector2(100, 300));

    level.Pump(platform::Vector2(100, 400));  // up: the handle rises, the balloon stays
    EXPECT_GT(level.handle->position().y, handleY);
    EXPECT_FLOAT_EQ(balloon.localScale().x, size);

    level.Pump(platform::Vector2(100, 340));  // 60 px down
    EXPECT_NEAR(balloon.localScale().x, size + 60.0f * platform::Time::deltaTime * 0.1f, 1e-5f);
    EXPECT_FALSE(level.balloonReady);

    balloon.SetLocalScale(platform::Vector3(2.99f, 2.99f, 2.99f));
    level.Pump(platform::Vector2(100, 40));  // crosses the full size
    EXPECT_TRUE(level.balloonReady);
    EXPECT_EQ(balloon.localScale(), platform::Vector3(3, 3, 3));
    EXPECT_FALSE(level.shit);
    EXPECT_FALSE(game.toggles[5]->isOn());
    EXPECT_FALSE(game.playerAnimator->enabled());
    EXPECT_EQ(level.sj->connectedBody().get(), game.playerIK->references.leftThigh->GetComponent<platform::Rigidbody>());

    Frames(1);
    const platform::Vector3 risesFrom = balloon.position();
    ASSERT_TRUE(Until([&] { return level.startBallonHandling; }, 3.0f));
    EXPECT_LT((balloon.position() - (risesFrom + platform::Vector3(0, 1.2f, -0.5f))).magnitude(), 0.02f);
    EXPECT_EQ(game.levelManager->cameraIndex, BallonFillingLevel::kFlightView);
}

}  // namespace
}  // namespace game::test
