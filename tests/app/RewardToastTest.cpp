// The reward toast over the real win panel: it says "Reward Recieved" where it hides
// none of the claim buttons.
#include "tests/core/LevelPlayFixture.h"

#include "app/ServiceOverlay.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

class RewardToastTest : public LevelPlayFixture {};

platform::Rect ScreenRect(const platform::GameObject& element) {
    const auto corners = platform::RectTransform::Find(element)->GetWorldCorners();
    return platform::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
}

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(RewardToastTest, TheRewardToastLeavesTheClaimButtonsFree) {
    IKControll& game = LoadMainMenu();
    ServiceOverlay::Create();
    Frames(2);
    game.LevelComplete();
    Run(4.5f);  // the claim buttons show
    platform::Device::toast().Show("Reward Recieved");
    Frames(1);
    platform::GameObject& toast = Find("Toast");
    ASSERT_TRUE(toast.activeInHierarchy());
    EXPECT_EQ(toast.GetComponentInChildren<platform::Text>()->text, "Reward Recieved");
    for (const char* name : {"SingleReward", "DoubleReward"})
        EXPECT_FALSE(Overlap(ScreenRect(toast), ScreenRect(Find(name)))) << name;
}

}  // namespace
}  // namespace game::test
