// The date-time text form kept in the progress store, its parse, and date arithmetic.
#include "platform/core/Time.h"
#include "platform/device/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace platform {
// Lies in the namespace of DateTime so that GoogleTest finds it by argument-dependent lookup and
// prints dates as text in failures.
void PrintTo(const DateTime& date, std::ostream* out) { *out << date.ToString(); }
}  // namespace platform

namespace {

TEST(DateTimeTest, ToStringUsesTheDefaultTextForm) {
    // Month, day and hour have no leading zero, minutes and seconds have two digits and the year
    // four. Hour 0 is written as 12 AM and hour 12 as 12 PM.
    const std::vector<std::pair<DateTime, std::string>> cases = {
        {DateTime(2026, 3, 7, 16, 5, 9), "3/7/2026 4:05:09 PM"},
        {DateTime(2026, 12, 31, 0, 0, 0), "12/31/2026 12:00:00 AM"},
        {DateTime(2024, 2, 29, 12, 30, 0), "2/29/2024 12:30:00 PM"},
        {DateTime(1999, 1, 1, 11, 59, 59), "1/1/1999 11:59:59 AM"},
        {DateTime::MinValue, "1/1/0001 12:00:00 AM"},
        {DateTime(9999, 12, 31, 23, 59, 59), "12/31/9999 11:59:59 PM"},
    };
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(date.ToString(), text);
        EXPECT_EQ(DateTime::Parse(text), date) << text;
    }
}

TEST(DateTimeTest, ParseReadsVariantsAndGivesTheEarliestDateForBadText) {
    // With AM or PM the hour must be 1 to 12, so 13 PM and 0 AM are refused; without it the hour
    // is read on the 24-hour clock, as in 16:05:09. Seconds or the whole time may be left out, but
    // text after the time is refused.
    const std::vector<std::pair<std::string, DateTime>> cases = {
        {"  03/07/2026 04:05:09 pm ", DateTime(2026, 3, 7, 16, 5, 9)},
        {"3/7/2026 16:05:09", DateTime(2026, 3, 7, 16, 5, 9)},
        {"3/7/2026 4:05 PM", DateTime(2026, 3, 7, 16, 5, 0)},
        {"3/7/2026", DateTime(2026, 3, 7)},
        {"3/7/2026 12:00:00 AM", DateTime(2026, 3, 7)},
        {"", DateTime::MinValue},
        {"garbage", DateTime::MinValue},
        {"2/29/2025 1:00:00 AM", DateTime::MinValue},   // not a leap year
        {"13/1/2026 1:00:00 AM", DateTime::MinValue},
        {"3/7/2026 13:00:00 PM", DateTime::MinValue},
        {"3/7/2026 0:00:00 AM", DateTime::MinValue},
        {"3/7/2026 4:60:00 PM", DateTime::MinValue},
        {"3/7/2026 4:05:09 XM", DateTime::MinValue},
        {"3/7/2026 4:05:09 PM tomorrow", DateTime::MinValue},
        {"3/7/20264:05:09 PM", DateTime::MinValue},
        {"3/7/0 4:05:09 PM", DateTime::MinValue},
    };
    for (const auto& [text, date] : cases) {
        EXPECT_EQ(DateTime::Parse(text).ToString(), date.ToString()) << '"' << text << '"';
        DateTime parsed;
        // TryParse tells failure apart from a date. The comparison works because no case here
        // holds the valid text of MinValue itself.
        EXPECT_EQ(DateTime::TryParse(text, parsed), date != DateTime::MinValue) << '"' << text << '"';
    }
}

TEST(DateTimeTest, ArithmeticCrossesDaysMonthsAndLeapYears) {
    const DateTime start(2024, 2, 28, 23, 30, 0);
    EXPECT_EQ(start.AddHours(1), DateTime(2024, 2, 29, 0, 30, 0));
    EXPECT_EQ(start.AddDays(2), DateTime(2024, 3, 1, 23, 30, 0));
    // Half a second past an hour back gives 22:29:59.5, and the text drops the fraction instead of
    // rounding up to 10:30.
    EXPECT_EQ(start.AddSeconds(-3600.5).ToString(), "2/28/2024 10:29:59 PM");
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 1, 1));

    const TimeSpan span = DateTime(2026, 3, 8, 2, 3, 4) - DateTime(2026, 3, 7, 0, 0, 0);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    // Hours() is the part left after whole days, 2, while TotalHours() is the whole span: 24 + 2
    // hours and the minutes and seconds as fractions.
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0 + 3.0 / 60 + 4.0 / 3600);
    // The parts of a negative span carry its sign and are cut towards zero; rounding down to whole
    // days first would give 21.
    EXPECT_EQ((-span).Hours(), -2);
    EXPECT_LT(TimeSpan(0, 1, 0) - span, TimeSpan());
    // A stamp that did not parse lies so far back that any waiting time is over.
    EXPECT_GT((DateTime(2026, 3, 7) - DateTime::MinValue).TotalDays(), 739000.0);
}

TEST(DateTimeTest, TheClockOverrideFreezesBothClocks) {
    const DateTime before = DateTime::UtcNow();
    EXPECT_GT(before.Year(), 2020);
    // Local time is at most 14 hours from UTC, so 15 holds in any time zone.
    EXPECT_LT(std::abs((DateTime::Now() - DateTime::UtcNow()).TotalHours()), 15.0);
    const DateTime frozen(2026, 3, 7, 9, 0, 0);
    DateTime::SetClockOverride(frozen);
    EXPECT_EQ(DateTime::Now(), frozen);
    EXPECT_EQ(DateTime::UtcNow(), frozen);
    // The override is global, so it has to be released or later tests would see the frozen time.
    DateTime::SetClockOverride(std::nullopt);
    EXPECT_GE(DateTime::UtcNow(), before);
}

TEST(DateTimeTest, TheGameClockFollowsTheRunsTimeAndAFrozenClockWins) {
    const DateTime start(2026, 12, 25, 10, 0, 0);
    DateTime::SetGameClock(start);
    Time::unscaledTime = 0.0;
    EXPECT_EQ(DateTime::Now(), start);
    // The game clock is its start plus the run's unscaled time: 90.5 s make it 10:01:30.5. Now and
    // UtcNow give the same value, with no time zone between them.
    Time::unscaledTime = 90.5;
    EXPECT_EQ(DateTime::UtcNow(), start.AddSeconds(90.5));
    EXPECT_EQ(DateTime::Now(), start.AddSeconds(90.5));
    const DateTime frozen(2026, 3, 7, 9, 0, 0);
    DateTime::SetClockOverride(frozen);
    EXPECT_EQ(DateTime::Now(), frozen);
    DateTime::SetClockOverride(std::nullopt);
    DateTime::SetGameClock(std::nullopt);
    const DateTime wall = DateTime::UtcNow();
    Time::unscaledTime += 3600.0;  // the wall clock again: the run's time no longer moves it
    // A clock still tied to the run would have jumped by 3600 s; the limit of 60 leaves room for
    // the real time between the two readings.
    EXPECT_LT((DateTime::UtcNow() - wall).TotalSeconds(), 60.0);
    Time::Reset();
}

TEST(DateTimeTest, ParseIsoReadsTheCommandLineForm) {
    // Just one form is accepted, with the "T", the seconds and no zone. Failure is nullopt rather
    // than the MinValue that Parse gives, so it cannot be taken for a date.
    const std::vector<std::pair<std::string, std::optional<DateTime>>> cases = {
        {"2026-12-25T10:00:00", DateTime(2026, 12, 25, 10, 0, 0)},
        {"2024-02-29T23:59:59", DateTime(2024, 2, 29, 23, 59, 59)},
        {"2025-02-29T10:00:00", std::nullopt},
        {"2026-12-25T24:00:00", std::nullopt},
        {"2026-12-25 10:00:00", std::nullopt},
        {"2026-12-25T10:00", std::nullopt},
        {"2026-12-25T10:00:00Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, date] : cases) EXPECT_EQ(DateTime::ParseIso(text), date) << '"' << text << '"';
}

}  // namespace
