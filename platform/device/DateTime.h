#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A length of time in ticks of 100 ns. Component reads (Hours, Minutes, ...) are the
// parts of a "d.hh:mm:ss" split and carry the span's sign.
class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

    constexpr int64_t Ticks() const { return ticks_; }
    double TotalSeconds() const { return double(ticks_) / double(TicksPerSecond); }
    double TotalMinutes() const { return double(ticks_) / double(TicksPerMinute); }
    double TotalHours() const { return double(ticks_) / double(TicksPerHour); }
    double TotalDays() const { return double(ticks_) / double(TicksPerDay); }
    constexpr int Days() const { return int(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return int(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return int(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return int(ticks_ / TicksPerSecond % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

// A calendar date and time of day (proleptic Gregorian, years 1..9999), in 100 ns ticks
// since 1/1/0001 midnight. It carries no time zone: Now() is the local wall clock,
// UtcNow() the UTC one. Its text form is the device default "M/d/yyyy h:mm:ss tt"
// ("3/7/2026 4:05:09 PM"), which is how time stamps are kept in the progress store.
class DateTime {
public:
    static const DateTime MinValue;  // 1/1/0001 12:00:00 AM

    constexpr DateTime() = default;
    // Throws std::invalid_argument when a field is out of its range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    static DateTime UtcNow();
    // A frozen clock for tests: while set, Now() and UtcNow() both return it.
    static void SetClockOverride(std::optional<DateTime> now);
    // The game's own clock (headless runs, --clock): while set, Now() and UtcNow() both
    // read `start` plus the run's unscaled time, so a run sees the same dates every time.
    // nullopt goes back to the wall clock. A frozen clock, when set, wins.
    static void SetGameClock(std::optional<DateTime> start);

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(TimeOfDayTicks() / TimeSpan::TicksPerHour); }
    int Minute() const { return int(TimeOfDayTicks() / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return int(TimeOfDayTicks() / TimeSpan::TicksPerSecond % 60); }
    DateTime Date() const { return DateTime(ticks_ - TimeOfDayTicks()); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

    std::string ToString() const;
    // Reads the text form (seconds and the AM/PM designator may be left out; without a
    // designator the hour is 0..23). Returns MinValue when the text is not a date-time.
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result);
    // Reads "yyyy-MM-ddTHH:mm:ss" (24-hour clock); nullopt when the text is not one.
    static std::optional<DateTime> ParseIso(std::string_view text);

private:
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    int64_t TimeOfDayTicks() const;

    int64_t ticks_ = 0;
};

inline constexpr DateTime DateTime::MinValue{};

}  // namespace platform
