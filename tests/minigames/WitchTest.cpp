// The witch level: walking into the mount trigger seats the character on the broom and
// flies it to the cauldron; from then each swipe fills the bar by |(dx + dy) / 3| and the
// swipe that reaches the total wins in that frame, still turning the broom.
#include "tests/minigames/MiniGameFixture.h"

#include "minigames/WitchIt.h"

#include <cmath>

namespace game::test {
namespace {

class WitchTest : public MiniGameFixture {};

TEST_F(WitchTest, SwipesFillTheBarByTheirAmountAndTheSwipeThatFillsItWins) {
    IKControll& game = StartMiniGame("Witch");
    WitchIt& witch = Level<WitchIt>();
    ASSERT_TRUE(Until([&] { return witch.shouldRotate; }, 10.0f)) << "the character never mounted the broom";
    EXPECT_TRUE(game.player->transform().IsChildOf(*witch.broomPoint));
    EXPECT_LT((witch.brrom->position() - witch.daigPoint->position()).magnitude(), 1e-4f);

    // Down-left and up-right of one size in one step cancel before the absolute value.
    witch.touchStartPos = platform::Vector2(300, 300);
    witch.Stir(platform::Vector2(330, 270));
    EXPECT_FLOAT_EQ(witch.rotatingAmount, 0.0f);

    witch.rotatingAmount = witch.totalRotationAmount - 30.0f;
    witch.touchStartPos = platform::Vector2(100, 300);
    witch.Stir(platform::Vector2(160, 300));  // adds 20: still short
    EXPECT_TRUE(witch.shouldRotate);
    EXPECT_FALSE(Until([&] { return Won(); }, 1.0f));

    const float yawBefore = witch.brrom->eulerAngles().y;
    witch.Stir(platform::Vector2(190, 300));  // adds 10: exactly full
    EXPECT_FALSE(witch.shouldRotate);
    EXPECT_NEAR(std::fmod(witch.brrom->eulerAngles().y - yawBefore + 360.0f, 360.0f), 30 * witch.rotationSpeed, 1e-3f);
    EXPECT_TRUE(Until([&] { return Won(); }, 3.0f));
}

}  // namespace
}  // namespace game::test
