// The multiplier widgets' claims on a scene's own win panel: the needle bar's and the
// speedometer's basketball and football variants each make that panel's claim buttons dead
// and show its coin animation; the 1x claims take the multiplier down to 1.
#include "core/RewardBar.h"
#include "core/RewardSpeedoMeter.h"
#include "meta/MetaHandler.h"
#include "tests/basketball/BasketballTestScene.h"

#include <functional>

using namespace game;
using namespace game::test;

class RewardWidgets : public BasketballScene {};

TEST_F(RewardWidgets, EachScenesClaimsPayOnItsOwnPanel) {
    struct Case {
        const char* claim;
        const char* scene;
        // Claims and answers the multiplier in force afterwards (the bar starts at 4).
        std::function<int(RewardBar&, RewardSpeedoMeter&)> take;
        int multiplier;
    };
    using Bar = RewardBar&;
    using Meter = RewardSpeedoMeter&;
    const Case cases[] = {
        {"bar 1x basketball", "BasketBall", [](Bar b, Meter) { b.Get1xRewardBasketBall(); return b.currentMultiplier; }, 1},
        {"bar video basketball", "BasketBall", [](Bar b, Meter) { b.GetMultipleRewardBasketBall(); return b.currentMultiplier; }, 4},
        {"bar 1x football", "FootBall", [](Bar b, Meter) { b.Get1xRewardFootball(); return b.currentMultiplier; }, 1},
        {"bar video football", "FootBall", [](Bar b, Meter) { b.GetMultipleRewardFootball(); return b.currentMultiplier; }, 4},
        {"meter 1x basketball", "BasketBall", [](Bar, Meter m) { m.Get1xRewardBasketBall(); return m.currentMultiplier; }, 1},
    };
    for (const Case& c : cases) {
        FreshWorld();
        UseBuildScenes();
        SetStore(keys::BonusLevel, 1);
        platform::SceneManager::LoadSceneNow(c.scene);
        Frames(2);
        RewardPanel* panel = std::string(c.scene) == "BasketBall" ? RewardPanel::Basketball() : RewardPanel::Football();
        ASSERT_NE(panel, nullptr) << c.claim;
        platform::GameObject* coins = std::string(c.scene) == "BasketBall" ? BasketBallControl::instance->MoneyAddAnim.get()
                                                                           : MetaHandler::instance->MoneyAddAnim.get();
        platform::Button* single = std::string(c.scene) == "BasketBall"
                                       ? BasketBallControl::instance->singleRewardButton.get()
                                       : MetaHandler::instance->singleRewardButton.get();
        RewardBar& bar = *platform::GameObject::Create("NeedleBar")->AddComponent<RewardBar>();
        bar.currentMultiplier = 4;
        RewardSpeedoMeter& meter = *platform::FindObjectOfType<RewardSpeedoMeter>(true);
        EXPECT_EQ(c.take(bar, meter), c.multiplier) << c.claim;
        EXPECT_TRUE(coins->activeSelf()) << c.claim;
        EXPECT_FALSE(single->interactable) << c.claim;
    }
}
