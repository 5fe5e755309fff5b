// Buying in the open world by standing on a point: coins flow ten every 0.05 s until the
// price is paid, walking off keeps what was paid and coming back resumes, a balance below
// the next step stops without error, a price that is no multiple of ten is paid exactly
// (never overpaid), a video-only point asks for its video only after two seconds of
// standing, a reward spot pays on every visit, an area whose meta level is not in the
// catalogue sells nothing, and what was bought stays bought when the world loads again.
#include "tests/world/WorldFixture.h"

#include <optional>

namespace game::test {
namespace {

class WorldPurchase : public WorldFixture {};

TEST_F(WorldPurchase, CoinsFlowIntoThePointUntilItsPriceOrTheBalanceRunsOut) {
    struct Case {
        const char* what;
        const char* point;
        std::optional<int> price;  // a price set on the point before it is bought
        int money;
        int paid, moneyAfter;
        bool open;
        const char* label;
    };
    const Case cases[] = {
        {"enough coins open the area", "Football Pitch", {}, 1000, 500, 500, true, "500/500"},
        {"a balance below ten stops and keeps what was paid", "Football Pitch", {}, 155, 150, 5, false, "150/500"},
        {"an empty wallet pays nothing", "Football Pitch", {}, 0, 0, 0, false, "0/500"},
        {"a price no multiple of ten is paid exactly", "Football Pitch", 95, 1000, 95, 905, true, "95/95"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshWorld();
        EnterWorld(c.money);
        MetaGamePoint& point = Point(c.point);
        if (c.price) point.totalPrice = *c.price;
        StandOn(c.point, 4.0f);
        EXPECT_EQ(point.Paid(), c.paid);
        EXPECT_EQ(Store(keys::Money), c.moneyAfter);
        EXPECT_EQ(!point.locked, c.open);
        EXPECT_EQ(PriceLabel(c.point), c.label);
        EXPECT_EQ(point.Model->activeSelf(), c.open);
        EXPECT_EQ(point.purchaseCanvas->activeSelf(), !c.open);
    }
}

TEST_F(WorldPurchase, WalkingOffStopsThePurchaseAndComingBackResumesIt) {
    EnterWorld(1000);
    MetaGamePoint& area = Point("Football Pitch");
    StandOn("Football Pitch", 1.5f);  // a second's wait, then about half a second of steps
    const int paid = area.Paid();
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, 500);
    EXPECT_EQ(Store(keys::Money), 1000 - paid);
    StepOff(2.0f);
    EXPECT_EQ(area.Paid(), paid);
    EXPECT_FALSE(area.Purchasing());
    StandOn("Football Pitch", 4.0f);
    EXPECT_EQ(area.Paid(), 500);
    EXPECT_EQ(Store(keys::Money), 500);
    EXPECT_TRUE(area.Confetti->activeSelf());
}

TEST_F(WorldPurchase, ABoughtCharacterIsUnlockedChosenAndTheWorldLoadsAgainWithIt) {
    IKControll& game = EnterWorld(150);
    StandOn("Brawler Stand", 1.0f);
    EXPECT_EQ(Store(keys::Money), 50);
    EXPECT_EQ(Store(keys::WorldCharacter(2)), 100);
    EXPECT_EQ(Store(keys::PlayerUnlock(2)), 1);
    EXPECT_EQ(Store(keys::Player), 2);
    ASSERT_TRUE(InWorld());
    EXPECT_EQ(game.player->name, "Brawler");
    EXPECT_EQ(platform::GameObject::Find("Brawler Stand"), nullptr) << "a bought character's point disappears";
}

TEST_F(WorldPurchase, AVideoOnlyPointAsksForItsVideoOnlyAfterTwoSecondsOfStanding) {
    IKControll& game = EnterWorld(0);
    MetaGamePoint& chef = Point("Chef Stand");
    EXPECT_FALSE(chef.priceText->gameObject().activeSelf());
    EXPECT_TRUE(chef.AdText->activeSelf());
    StandOn("Chef Stand", 1.5f);
    EXPECT_GT(chef.priceFill->fillAmount(), 0.0f);
    StepOff(0.5f);
    EXPECT_EQ(chef.priceFill->fillAmount(), 0.0f) << "walking off empties the bar";
    EXPECT_EQ(Data_Corvane::WatchVideoIndex, 0) << "no video was asked";

    StandOn("Chef Stand", 3.0f);
    EXPECT_EQ(Data_Corvane::WatchVideoIndex, int(RewardCode::UnlockWorldCharacter));
    EXPECT_EQ(game.metaGamePoint.get(), &chef);
    WatchVideo();
    Frames(2);
    EXPECT_EQ(Store(keys::WorldCharacter(5)), -1);
    EXPECT_EQ(Store(keys::PlayerUnlock(5)), 1);
    EXPECT_EQ(Store(keys::Player), 5);
    ASSERT_TRUE(InWorld());
    EXPECT_EQ(game.player->name, "Chef");
}

TEST_F(WorldPurchase, AnAreaOpenedByVideoIsStoredAsMinusOne) {
    IKControll& game = EnterWorld(0);
    MetaGamePoint& area = Point("Football Pitch");
    area.totalPrice = -1;  // a video-only area
    area.SetStats();
    StandOn("Football Pitch", 3.0f);
    EXPECT_EQ(Data_Corvane::WatchVideoIndex, int(RewardCode::UnlockWorldMeta));
    WatchVideo();
    Frames(2);
    EXPECT_EQ(Store(keys::World(0)), -1);
    EXPECT_FALSE(area.locked);
    EXPECT_TRUE(area.Confetti->activeSelf());
    EXPECT_TRUE(area.Model->activeSelf());
    (void)game;
    // Loaded again with its coin price (500) in the data, the area opened by video stays open.
    EnterWorld(0);
    EXPECT_FALSE(Point("Football Pitch").locked);
}

TEST_F(WorldPurchase, ARewardSpotPaysItsCoinsOnEveryVisitOnceTheCoinFlightLands) {
    IKControll& game = EnterWorld(40);
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        StandOn("CoinSpot", 3.0f);
        ASSERT_EQ(Data_Corvane::WatchVideoIndex, int(RewardCode::WorldReward));
        WatchVideo();
        Data_Corvane::WatchVideoIndex = 0;
        EXPECT_TRUE(game.cashAnimMeta->activeSelf());
        EXPECT_EQ(Store(keys::Money), 40 + 100 * (visit - 1)) << "paid when the flight lands";
        Run(3.0f);
        EXPECT_FALSE(game.cashAnimMeta->activeSelf());
        EXPECT_EQ(Store(keys::Money), 40 + 100 * visit);
        Run(3.0f);
        EXPECT_EQ(Data_Corvane::WatchVideoIndex, 0) << "no second video on the same stay";
        StepOff(0.5f);
    }
}

TEST_F(WorldPurchase, ARewardEarnedIsPaidThoughTheWorldIsLeftOrLoadedAgainBeforeItsFlightLands) {
    const struct {
        const char* what;
        bool leave;  // leave the world, or load it again
    } cases[] = {{"the world left", true}, {"the world loaded again", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshWorld();
        IKControll& game = EnterWorld(0);
        StandOn("CoinSpot", 3.0f);
        WatchVideo();
        if (c.leave)
            game.HideWorld();
        else
            game.ShowWorld();
        Run(3.0f);
        EXPECT_EQ(Store(keys::Money), 100);
        EXPECT_FALSE(game.cashAnimMeta->activeSelf());
    }
}

TEST_F(WorldPurchase, AnAreaWhoseMetaLevelIsNotInTheCatalogueIsComingSoon) {
    EnterWorld(5000);
    for (const char* name : {"Golf Course", "Bowling Alley", "Fire Station"}) {
        SCOPED_TRACE(name);
        MetaGamePoint& area = Point(name);
        ASSERT_GE(area.metaIndex, int(IKControll::instance->metaLevels.size()));
        EXPECT_FALSE(area.Available());
        EXPECT_EQ(PriceLabel(name), MetaGamePoint::kComingSoon);
        StandOn(name, 3.0f);
        EXPECT_EQ(area.Paid(), 0);
        EXPECT_TRUE(area.locked);
    }
    EXPECT_EQ(Store(keys::Money), 5000);
}

TEST_F(WorldPurchase, WhatWasBoughtStaysBoughtWhenTheWorldLoadsAgain) {
    EnterWorld(1000);
    StandOn("Football Pitch", 4.0f);
    ASSERT_EQ(Store(keys::World(0)), 500);
    SetStore(keys::PlayerUnlock(3), 1);  // the racer, unlocked on the character screen
    EnterWorld(Store(keys::Money));
    const MetaGamePoint& area = Point("Football Pitch");
    EXPECT_FALSE(area.locked);
    EXPECT_TRUE(area.Model->activeSelf());
    EXPECT_FALSE(area.purchaseCanvas->activeSelf());
    EXPECT_EQ(platform::GameObject::Find("Racer Stand"), nullptr);
    EXPECT_EQ(Store(keys::WorldCharacter(3)), 600) << "a character unlocked elsewhere counts as bought here";
    StandOn("Football Pitch", 4.0f);
    EXPECT_EQ(Store(keys::Money), 500) << "nothing is paid twice";
}

}  // namespace
}  // namespace game::test
