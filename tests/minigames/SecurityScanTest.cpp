// The security scan: the character walks into the check, raises its arms and the glass
// comes out; the scan value counts the pointer's dragged length (not the glass's, which
// stays inside its limits), the drag that passes the total lets the character through
// and later drags count nothing; the level is won two seconds on.
#include "tests/minigames/MiniGameFixture.h"

#include "character/LevelContext.h"
#include "minigames/SecurityChecking.h"
#include "platform/core/Time.h"

namespace game::test {
namespace {

class SecurityScanTest : public MiniGameFixture {};

TEST_F(SecurityScanTest, TheDraggedLengthFillsTheBarAndPastTheTotalTheCharacterIsLetThrough) {
    StartMiniGame("Security");
    SecurityChecking& scan = Level<SecurityChecking>();
    ASSERT_TRUE(Until([&] { return scan.scanIt; }, 12.0f)) << "the scan never began";
    EXPECT_EQ(PlayerAnimator()->GetInteger("Action"), 1);
    EXPECT_TRUE(scan.magnifyingGlass->activeSelf());

    // A long drag far outside the limits: the glass stays on the limit, the value counts it all.
    const float dt = platform::Time::deltaTime;
    scan.startTouchPosition = platform::Vector2(0, 0);
    scan.DragTo(platform::Vector2(600, 800));  // (600, 800) px is 1000 px long
    EXPECT_NEAR(scan.currentScanningValue, 1000.0f * dt, 1e-3f);
    EXPECT_FLOAT_EQ(scan.magnifyingGlass->transform().position().x, scan.maxXPosition);
    EXPECT_FLOAT_EQ(scan.magnifyingGlass->transform().position().y, scan.maxZPosition);
    EXPECT_TRUE(scan.scanIt);

    scan.currentScanningValue = scan.totalScanningValue;  // exactly full is not yet past it
    scan.DragTo(scan.startTouchPosition);
    EXPECT_TRUE(scan.scanIt);
    scan.DragTo(scan.startTouchPosition + platform::Vector2(6, 0));
    EXPECT_FALSE(scan.scanIt);
    EXPECT_FALSE(scan.magnifyingGlass->activeSelf());
    EXPECT_EQ(PlayerAnimator()->GetInteger("Action"), 2);

    const float counted = scan.currentScanningValue;
    Frames(1);  // a held drag after the pass does nothing
    EXPECT_FLOAT_EQ(scan.currentScanningValue, counted);
    EXPECT_FALSE(Until([&] { return Won(); }, 1.8f));
    EXPECT_TRUE(Until([&] { return Won(); }, 0.5f));
}

}  // namespace
}  // namespace game::test
