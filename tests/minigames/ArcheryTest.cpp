// Archery: the aim's yaw rule (the character's yaw plus the drag, held between the
// limits, read signed so a small left turn stays small) and the level: before the arrow
// is taken no drag turns anything; taking it puts it in the hand and starts aiming two
// seconds later, with the yaw held between -1 and 1 degrees.
#include "tests/minigames/MiniGameFixture.h"

#include "character/CharacterAnimationTrigger.h"
#include "character/LevelContext.h"
#include "minigames/ArrowShooting.h"

namespace game::test {
namespace {

class ArcheryTest : public MiniGameFixture {};

TEST(ArcheryAim, TheYawIsTheDragHeldBetweenTheLimitsAndALeftTurnDoesNotSnapRight) {
    struct Case {
        float yaw, drag, expected;
    };
    const Case cases[] = {
        {0.0f, 0.5f, 0.5f},    // a small right turn
        {0.0f, 3.0f, 1.0f},    // held on the right limit
        {0.0f, -0.4f, -0.4f},  // a small left turn
        {359.6f, -0.3f, -0.7f},  // reads 359.6 as -0.4: the turn goes on left
        {359.6f, -5.0f, -1.0f},  // held on the left limit, not snapped to +1
        {1.0f, -2.5f, -1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ArrowShooting::NextYaw(c.yaw, c.drag, -1.0f, 1.0f), c.expected, 1e-4f) << c.yaw << " " << c.drag;
}

TEST_F(ArcheryTest, AimingBeginsTwoSecondsAfterTheArrowIsTakenAndKeepsTheYawInItsLimits) {
    IKControll& game = StartMiniGame("Archery");
    ArrowShooting& archery = Level<ArrowShooting>();
    Frames(1);
    EXPECT_TRUE(archery.bow->transform().IsChildOf(*game.playerAnimController->bowPoint));
    EXPECT_TRUE(archery.quiver->transform().IsChildOf(*game.playerAnimController->quiverPoint));

    ASSERT_TRUE(archery.crossHair);
    Run(0.5f);  // walking in: no aim, no crosshair before the arrow is taken
    EXPECT_FALSE(archery.showCrosshair);
    EXPECT_FALSE(archery.crossHair->gameObject().activeSelf());
    ASSERT_TRUE(Until([&] { return archery.arrow->transform().IsChildOf(*game.playerAnimController->arrowPoint); },
                      10.0f));
    EXPECT_FALSE(archery.showCrosshair);
    ASSERT_TRUE(Until([&] { return archery.showCrosshair; }, ArrowShooting::kAimDelay + 0.1f));
    // The arrow points ahead: the crosshair sits on the target board.
    Frames(1);
    EXPECT_TRUE(archery.crossHair->gameObject().activeSelf());
    EXPECT_GT(archery.crossHair->transform().position().z, 10.0f);

    archery.startTouchPosition = platform::Vector2(300, 300);
    for (int i = 0; i < 20; ++i) archery.Aim(archery.startTouchPosition + platform::Vector2(-40, 0));
    EXPECT_NEAR(platform::Mathf::DeltaAngle(0.0f, game.player->transform().eulerAngles().y), -1.0f, 1e-3f);
    ASSERT_TRUE(Until([&] { return CurrentLevel()->TaskComplete == false && game.levelManager->taskIndex == 1; }, 5.0f));
    Run(1.0f);
    EXPECT_EQ(PlayerAnimator()->GetInteger("Action"), 1) << "the shot did not begin";
}

}  // namespace
}  // namespace game::test
