/*
 * Implements calendar arithmetic, clocks and text forms on top of a single count of 100 ns ticks.
 * Fields become a day number through DaysFromCivil and come back through CivilFromDays, with the
 * time of day as the remainder. Both parsers read through TextReader and check with ValidFields
 * before they build a value. The clock functions look at two process-wide optional settings, the
 * frozen clock first and the game clock second, before they ask the system.
 */
#include "platform/device/DateTime.h"

#include "platform/core/Time.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace platform {
namespace {

struct Civil {
    int year;
    int month;
    int day;
};

// Days since 1/1/0001 of a proleptic Gregorian date (shifted so that years start in March).
constexpr int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count towards the previous year, which puts the leap day at the very
    // end of the shifted year.
    const int64_t y = int64_t(year) - (month <= 2 ? 1 : 0);
    // An era is 400 years, after which the calendar repeats. Subtracting 399 first makes negative
    // years round down: year -1 falls in era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    // The fraction gives the days before a month counted from March: March is 0, April (153 + 2) /
    // 5 = 31, May (306 + 2) / 5 = 61.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days; 306 is the distance from 1 March of year 0 to 1 January of year 1,
    // which becomes day 0.
    return era * 146097 + dayOfEra - 306;
}

// The inverse of DaysFromCivil; the two must change together.
constexpr Civil CivilFromDays(int64_t days) {
    days += 306;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days so that 365 divides evenly into years. Day 1460 is the leap day
    // closing the fourth year: (1460 - 1) / 365 = 3, where a plain division would give 4.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 31 gives 157 / 153 = 1, which is April, and the next line
    // makes it the 1st.
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}
static_assert(DaysFromCivil(1, 1, 1) == 0);
static_assert(DaysFromCivil(1970, 1, 1) == 719162);

constexpr int64_t kUnixEpochTicks = DaysFromCivil(1970, 1, 1) * TimeSpan::TicksPerDay;

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool ValidFields(int year, int month, int day, int hour, int minute, int second) {
    // The month is checked before DaysInMonth runs, since that function indexes its table with it.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

Civil CivilOf(int64_t ticks) {
    // Rounds towards the earlier day, as plain division rounds towards zero: tick -1 belongs to
    // day -1, not day 0.
    const int64_t days = ticks >= 0 ? ticks / TimeSpan::TicksPerDay : (ticks + 1) / TimeSpan::TicksPerDay - 1;
    return CivilFromDays(days);
}

std::optional<DateTime>& ClockOverride() {
    static std::optional<DateTime> now;
    return now;
}

std::optional<DateTime>& GameClockStart() {
    static std::optional<DateTime> start;
    return start;
}

// Reads the date-time text form one piece at a time.
class TextReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}

    // True when at least one space was skipped.
    bool SkipSpaces() {
        const size_t start = pos_;
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        return pos_ > start;
    }
    bool AtEnd() const { return pos_ == text_.size(); }
    bool Take(char c) {
        // A mismatch leaves the position alone, so an optional character can be tried without
        // losing input.
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    // A number of 1..maxDigits decimal digits.
    std::optional<int> Number(size_t maxDigits) {
        const size_t start = pos_;
        int value = 0;
        // The digit limit also keeps the value well inside an int, as callers ask for at most 4
        // digits.
        while (pos_ < text_.size() && pos_ - start < maxDigits &&
               std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_++] - '0');
        }
        if (pos_ == start) return std::nullopt;
        return value;
    }
    // "AM" or "PM" in any case: 0 for AM, 12 for PM.
    std::optional<int> Designator() {
        if (text_.size() - pos_ < 2 || std::toupper(static_cast<unsigned char>(text_[pos_ + 1])) != 'M') {
            return std::nullopt;
        }
        const char first = char(std::toupper(static_cast<unsigned char>(text_[pos_])));
        if (first != 'A' && first != 'P') return std::nullopt;
        pos_ += 2;
        return first == 'P' ? 12 : 0;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// The time-of-day part "h:mm[:ss][ AM|PM]"; the hour comes back on the 24-hour clock.
bool ReadTime(TextReader& reader, int& hour, int& minute, int& second) {
    const auto h = reader.Number(2);
    if (!h || !reader.Take(':')) return false;
    const auto m = reader.Number(2);
    if (!m) return false;
    // Starts at 0 so that left-out seconds are valid, while "4:05:" with no digits after the colon
    // empties it and fails.
    std::optional<int> s = 0;
    if (reader.Take(':')) s = reader.Number(2);
    if (!s) return false;
    reader.SkipSpaces();
    hour = *h;
    minute = *m;
    second = *s;
    if (reader.AtEnd()) return true;
    const auto offset = reader.Designator();
    if (!offset || hour < 1 || hour > 12) return false;
    // The modulo handles twelve o'clock: 12 AM gives 0, 12 PM gives 12 and 4 PM gives 16.
    hour = hour % 12 + *offset;
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(int64_t(std::llround(seconds * double(TicksPerSecond))));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!ValidFields(year, month, day, hour, minute, second)) {
        throw std::invalid_argument(fmt::format("not a date-time: {}/{}/{} {}:{}:{}", month, day, year, hour,
                                                minute, second));
    }
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::UtcNow() {
    if (ClockOverride()) return *ClockOverride();
    if (GameClockStart()) return GameClockStart()->AddSeconds(Time::unscaledTime);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // tv_nsec / 100 turns nanoseconds into ticks.
    return DateTime(kUnixEpochTicks + int64_t(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100);
}

DateTime DateTime::Now() {
    if (ClockOverride() || GameClockStart()) return UtcNow();
    const DateTime utc = UtcNow();
    const time_t seconds = time_t((utc.ticks_ - kUnixEpochTicks) / TimeSpan::TicksPerSecond);
    tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the zone's offset in seconds at that moment, daylight saving included; adding
    // it to utc keeps the fraction of a second.
    return utc + TimeSpan(int64_t(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

void DateTime::SetClockOverride(std::optional<DateTime> now) {
    ClockOverride() = now;
}

void DateTime::SetGameClock(std::optional<DateTime> start) {
    GameClockStart() = start;
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }

int64_t DateTime::TimeOfDayTicks() const {
    // The remainder takes the sign of ticks_, so a negative one is moved up by a day to match
    // CivilOf.
    const int64_t rest = ticks_ % TimeSpan::TicksPerDay;
    return rest >= 0 ? rest : rest + TimeSpan::TicksPerDay;
}

std::string DateTime::ToString() const {
    const Civil date = CivilOf(ticks_);
    const int hour = Hour();
    // Hours 0 and 12 both show as 12, and hour 13 as 1. Fractions of a second are not written, so
    // parsing the text back gives the whole second.
    const int clockHour = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", date.month, date.day, date.year, clockHour, Minute(),
                       Second(), hour < 12 ? "AM" : "PM");
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
    TextReader reader(text);
    reader.SkipSpaces();
    const auto month = reader.Number(2);
    if (!month || !reader.Take('/')) return false;
    const auto day = reader.Number(2);
    if (!day || !reader.Take('/')) return false;
    const auto year = reader.Number(4);
    if (!year) return false;
    int hour = 0, minute = 0, second = 0;
    const bool spaced = reader.SkipSpaces();
    // A date alone means midnight; a time must be set off by a space. The caller's result stays
    // untouched on failure.
    if (!reader.AtEnd() && !(spaced && ReadTime(reader, hour, minute, second))) return false;
    reader.SkipSpaces();
    if (!reader.AtEnd() || !ValidFields(*year, *month, *day, hour, minute, second)) return false;
    result = DateTime(*year, *month, *day, hour, minute, second);
    return true;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    TextReader reader(text);
    std::optional<int> fields[6];
    // The closing '\0' marks the seconds as having no separator after them; the end-of-text check
    // follows the loop.
    const char separators[6] = {'-', '-', 'T', ':', ':', '\0'};
    const size_t digits[6] = {4, 2, 2, 2, 2, 2};
    for (size_t i = 0; i < 6; ++i) {
        fields[i] = reader.Number(digits[i]);
        if (!fields[i] || (separators[i] && !reader.Take(separators[i]))) return std::nullopt;
    }
    if (!reader.AtEnd() || !ValidFields(*fields[0], *fields[1], *fields[2], *fields[3], *fields[4], *fields[5]))
        return std::nullopt;
    return DateTime(*fields[0], *fields[1], *fields[2], *fields[3], *fields[4], *fields[5]);
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    // Failure looks the same as a real 1/1/0001 midnight; TryParse tells them apart.
    return TryParse(text, result) ? result : MinValue;
}

}  // namespace platform
