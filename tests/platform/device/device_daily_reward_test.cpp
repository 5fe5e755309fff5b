// The seven-day daily-reward calendar: day progression on the 24-hour timer, its
// day buttons, and what it keeps in the progress store.
#include "platform/core/Log.h"
#include "platform/device/DailyRewardCalendar.h"
#include "platform/device/ProgressStore.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Moves a DailyRewardCalendar through simulated time and checks the statuses, announcements and
// stored progress that result. SetUp installs a null store backend and pins the clock before it
// builds the calendar. Tests then call At, which sets the clock and steps the engine once so that
// the calendar can react to the new time. The handler added in Build appends every announced day
// number to announced_, in order.
class DailyRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProgressStore::Install(nullptr);
        DateTime::SetClockOverride(start_);
        calendar_ = Build();
    }
    // The override is process-wide, so leaving it in place would freeze the clock for whatever
    // test runs next.
    void TearDown() override { DateTime::SetClockOverride(std::nullopt); }

    DailyRewardCalendar* Build() {
        GameObject* root = GameObject::Create("DailyReward");
        auto* calendar = root->AddComponent<DailyRewardCalendar>();
        // Buttons are created from day 7 down to day 1, yet Statuses() must list day 1 first, so
        // the calendar has to order them by day and not by child order.
        for (int d = DailyRewardCalendar::kDays; d >= 1; --d) {  // out of order on purpose
            GameObject* button = GameObject::Create("Day" + std::to_string(d), &root->transform());
            button->AddComponent<DailyRewardDay>()->day = d;
            GameObject::Create(DailyRewardDay::kOverlayName, &button->transform());
        }
        calendar->onRewardAvailable.Add([this](DailyRewardDay& d) { announced_.push_back(d.day); });
        return calendar;
    }
    // The offset counts from start_, not from the previous call: At(24h) after At(23:59:59) moves
    // the clock on by one second. It may be negative.
    void At(TimeSpan sinceStart) {
        DateTime::SetClockOverride(start_ + sinceStart);
        engine_.Step(1.0f / 60);
    }
    std::vector<DailyRewardStatus> Statuses() const {
        std::vector<DailyRewardStatus> out;
        calendar_->ForEachDay([&](DailyRewardDay& d) { out.push_back(d.status()); });
        return out;
    }

    // One day after this start is the "3/8/2026 9:00:00 AM" expected in the store below.
    const DateTime start_{2026, 3, 7, 9, 0, 0};
    Engine engine_;
    DailyRewardCalendar* calendar_ = nullptr;
    std::vector<int> announced_;
};

constexpr auto A = DailyRewardStatus::Available;
constexpr auto N = DailyRewardStatus::NotYetAvailable;
constexpr auto C = DailyRewardStatus::Claimed;

TEST_F(DailyRewardTest, AFreshCalendarOffersDayOneAndAnnouncesItOnce) {
    At(TimeSpan());
    // A second step with day 1 still due must not announce it again, so announced_ stays {1}.
    At(TimeSpan(0, 0, 1));
    EXPECT_TRUE(calendar_->IsRewardAvailable());
    EXPECT_EQ(calendar_->activeDay()->day, 1);
    EXPECT_EQ(Statuses(), (std::vector{A, N, N, N, N, N, N}));
    EXPECT_EQ(announced_, std::vector{1});
    EXPECT_NE(calendar_->activeDay()->overlay(), nullptr);
}

TEST_F(DailyRewardTest, TheNextDayOpensTwentyFourHoursAfterTheClaim) {
    At(TimeSpan());
    int collected = 0;
    calendar_->activeDay()->onCollect.AddListener([&] { ++collected; });
    calendar_->CollectActiveDay();
    EXPECT_EQ(collected, 1);
    calendar_->CollectActiveDay();  // nothing due any more
    EXPECT_EQ(collected, 1);

    std::vector<std::string> timer;
    calendar_->onTimerText.AddListener([&](const MethodArg& text) { timer.push_back(std::get<std::string>(text)); });
    // The claim was made at offset zero, so one second of the 24 hours is left. The timer listener
    // was added after the first step and so holds this one text.
    At(TimeSpan(23, 59, 59));
    EXPECT_FALSE(calendar_->IsRewardAvailable());
    EXPECT_EQ(Statuses(), (std::vector{C, N, N, N, N, N, N}));
    EXPECT_EQ(timer, std::vector<std::string>{"00:00:01"});
    // The boundary is inclusive: the day opens at exactly 24 hours.
    At(TimeSpan(24, 0, 0));
    EXPECT_TRUE(calendar_->IsRewardAvailable());
    EXPECT_EQ(Statuses(), (std::vector{C, A, N, N, N, N, N}));
    EXPECT_EQ(announced_, (std::vector{1, 2}));
}

TEST_F(DailyRewardTest, AfterDaySevenTheWeekStartsAgainAtDayOne) {
    TimeSpan now;
    for (int day = 1; day <= 7; ++day) {
        At(now);
        EXPECT_EQ(calendar_->activeDayNumber(), day);
        EXPECT_TRUE(calendar_->Claim(day));
        // Claims fall at 0, 24 and so on up to 144 hours, which leaves now at 168 hours after the
        // loop. One second earlier the whole week still reads as claimed.
        now = now + TimeSpan(24, 0, 0);
    }
    At(now - TimeSpan(0, 0, 1));
    EXPECT_EQ(Statuses(), (std::vector{C, C, C, C, C, C, C}));
    EXPECT_FALSE(calendar_->Claim(1));
    At(now);
    EXPECT_EQ(Statuses(), (std::vector{A, N, N, N, N, N, N}));
    EXPECT_EQ(announced_.back(), 1);
}

TEST_F(DailyRewardTest, OnlyTheDueDayCanBeClaimedAndItsDoubleCollectClaimsToo) {
    At(TimeSpan());
    EXPECT_FALSE(calendar_->Claim(2));
    int doubled = 0;
    calendar_->activeDay()->onDoubleCollect.AddListener([&] { ++doubled; });
    calendar_->DoubleCollectActiveDay();
    EXPECT_EQ(doubled, 1);
    EXPECT_EQ(calendar_->StatusOf(1), C);
}

TEST_F(DailyRewardTest, ProgressSurvivesANewCalendarAndAClockSetBackWaitsNoMoreThanADay) {
    At(TimeSpan());
    calendar_->Claim(1);
    EXPECT_EQ(ProgressStore::GetInt(DailyRewardCalendar::kClaimedDaysKey), 1);
    EXPECT_EQ(ProgressStore::GetString(DailyRewardCalendar::kNextRewardKey), "3/8/2026 9:00:00 AM");

    Destroy(&calendar_->gameObject());
    // The clock still stands at the time of the claim, and the rebuilt calendar has only the
    // progress store to learn from.
    engine_.Step(1.0f / 60);
    calendar_ = Build();
    // The stored due time is start_ plus 24 hours, so from 48 hours before start_ the plain
    // difference would be 72 hours. The expected wait is cut to 24.
    At(TimeSpan(-48, 0, 0));  // the wall clock went back two days
    EXPECT_EQ(calendar_->activeDayNumber(), 2);
    EXPECT_EQ(calendar_->TimeUntilNextReward(), TimeSpan(24, 0, 0));
    EXPECT_EQ(calendar_->CountdownText(), "24:00:00");
}

}  // namespace
