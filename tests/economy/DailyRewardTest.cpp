// The daily reward of the main scene over the seven-day calendar, on a set clock: the
// panel opens by itself once per run when a day is due, a claim pays the day's coins once
// (day 5 nothing), the next day opens 24 hours later and a missed day only waits, the
// doubled claim pays twice the coins when its video was watched (and leaves the day to
// collect when it was not), a doubling video that ends after the panel closed still pays
// once, and the timed offer hides when its time is up.
#include "MenuScreensFixture.h"

#include "economy/DailyRewardStyling.h"
#include "economy/FreeUnlockItemsWithTime.h"
#include "platform/device/DailyRewardCalendar.h"
#include "platform/device/DateTime.h"

namespace game::test {
namespace {

using platform::DateTime;

class DailyRewardTest : public MenuScreensFixture {
protected:
    DailyRewardTest() { DateTime::SetClockOverride(start_); }
    ~DailyRewardTest() override { DateTime::SetClockOverride(std::nullopt); }

    // The main scene at its first start in the run.
    DailyRewardStyling& Load() {
        platform::SceneManager::LoadSceneNow("MainMenu");  // the panel is left to open by itself
        Frames(2);
        return *DailyRewardStyling::instance;
    }
    platform::GameObject& Named(DailyRewardStyling& daily, const std::string& path) {
        return daily.uiPanel->transform().Find(path)->gameObject();
    }
    void At(double hours) { DateTime::SetClockOverride(start_.AddHours(hours)); Frames(1); }

    const DateTime start_{2026, 3, 7, 9, 0, 0};
};

TEST_F(DailyRewardTest, EachDayPaysOnceAndTheNextOpensADayLaterEvenAfterAMissedDay) {
    keys::Player.Set(0);
    DailyRewardStyling& daily = Load();
    ASSERT_TRUE(daily.uiPanel->activeSelf()) << "a due day opens the panel at the first start";
    struct Step {
        double hours;  // clock when the day is claimed
        int day, coins;
    };
    // Day 2 a day later, day 3 after two missed days, then days 4 to 7 (day 5 pays nothing).
    const Step steps[] = {{0, 1, 100}, {24, 2, 200}, {96, 3, 500}, {121, 4, 1000}, {146, 5, 0}, {171, 6, 1200},
                          {196, 7, 2000}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.day);
        At(s.hours);
        platform::DailyRewardCalendar& calendar = *platform::DailyRewardCalendar::instance();
        ASSERT_EQ(calendar.activeDayNumber(), s.day);
        daily.ApplyUiStyling();
        EXPECT_FALSE(Named(daily, "Card/Days/Day" + std::to_string(s.day) + "/Overlay").activeSelf());
        EXPECT_EQ(daily.rewardTxtHolder->text, daily.panelStyles[size_t(s.day - 1)].text);
        const int before = Coins();
        Tap(Named(daily, "Card/Claim"));
        EXPECT_EQ(Coins() - before, s.coins);
        EXPECT_EQ(daily.cashPanel->activeSelf(), s.coins > 0);
        Tap(Named(daily, "Card/Days/Day" + std::to_string(s.day)));  // a second claim pays nothing
        calendar.CollectActiveDay();
        EXPECT_EQ(Coins() - before, s.coins);
        EXPECT_FALSE(Named(daily, "Card/Claim").activeSelf());
        EXPECT_TRUE(daily.timerTxtObj->activeSelf());
        At(s.hours + 23);
        EXPECT_FALSE(calendar.IsRewardAvailable()) << "not before 24 hours";
        Run(2.5f);
        EXPECT_FALSE(daily.cashPanel->activeSelf()) << "the coin flight hides itself when it lands";
    }
}

TEST_F(DailyRewardTest, TheDoubledClaimPaysTwiceOnlyForAWatchedVideoAndOnce) {
    keys::Player.Set(0);
    DailyRewardStyling& daily = Load();
    platform::DailyRewardCalendar& calendar = *platform::DailyRewardCalendar::instance();
    Tap(Named(daily, "Card/Claim/Double"));
    EXPECT_EQ(Data_Corvane::WatchVideoIndex, int(RewardCode::DoubleDailyReward));
    EXPECT_TRUE(calendar.IsRewardAvailable()) << "no video yet: the day is still to collect";
    // The video ends after the panel was closed: it still pays, once.
    daily.uiPanel->SetActive(false);
    VideoWatched();
    EXPECT_EQ(Coins(), 200);
    EXPECT_FALSE(calendar.IsRewardAvailable());
    VideoWatched();
    EXPECT_EQ(Coins(), 200);

    // The day's own double button claims first and pays when its video comes.
    At(24);
    platform::DailyRewardDay* day2 = calendar.activeDay();
    daily.ApplyUiStyling();
    day2->DoubleCollect();
    VideoWatched();
    EXPECT_EQ(Coins(), 200 + 400);
    // A single claim cancels a doubling video still out for its day.
    At(48);
    daily.ApplyUiStyling();
    daily.DoubleCollectDue();
    calendar.CollectActiveDay();
    VideoWatched();
    EXPECT_EQ(Coins(), 600 + 500);
}

TEST_F(DailyRewardTest, TheMenuSceneAgainInTheSameRunDoesNotReopenThePanel) {
    keys::Player.Set(0);
    EXPECT_TRUE(Load().uiPanel->activeSelf());
    DailyRewardStyling::instance->uiPanel->SetActive(false);
    platform::SceneManager::LoadSceneNow("MainMenu");
    Frames(2);
    EXPECT_FALSE(DailyRewardStyling::instance->uiPanel->activeSelf());
}

TEST_F(DailyRewardTest, TheTimedOfferCountsDownAndHides) {
    keys::Player.Set(0);
    Load();
    FreeUnlockItemsWithTime& offer = *FreeUnlockItemsWithTime::instance;
    UnlockTimedItems& entry = offer.unlockTimedItems.at(0);
    entry.unlockTime = 5;
    offer.StartTimer();
    EXPECT_EQ(entry.timerText->text, "00:06");
    EXPECT_TRUE(entry.ShowItems.at(0)->activeSelf());
    Run(4.05f);
    EXPECT_EQ(entry.timerText->text, "00:02");
    Run(1.0f);
    for (const auto& item : entry.ShowItems) EXPECT_FALSE(item->activeSelf());
}

}  // namespace
}  // namespace game::test
