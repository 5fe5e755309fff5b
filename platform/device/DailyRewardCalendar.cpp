/*
 * Derives the reward state from two stored values, the claimed-day count and the next reward time,
 * and compares them with the UTC clock on each query. A day button calls Claim, which rewrites
 * both values and re-arms the announcement. Update then either announces a due day once or sends
 * the countdown when its text has changed.
 */
#include "platform/device/DailyRewardCalendar.h"

#include "platform/core/Log.h"
#include "platform/device/ProgressStore.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {
namespace {

DailyRewardCalendar* gInstance = nullptr;
const TimeSpan kWait = TimeSpan::FromHours(24);

}  // namespace

DailyRewardCalendar* DailyRewardCalendar::instance() { return gInstance; }

void DailyRewardCalendar::Awake() {
    // The first calendar to wake stays the instance; a later one neither replaces it nor clears it
    // when destroyed.
    if (!gInstance) gInstance = this;
}

void DailyRewardCalendar::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

// Days claimed in the current week; a finished week whose wait is over starts again.
int DailyRewardCalendar::ClaimedThisWeek() const {
    int claimed = std::clamp(ProgressStore::GetInt(kClaimedDaysKey, 0), 0, kDays);
    // Until the wait after day 7 is over the count stays 7, so the finished week still shows as
    // claimed.
    if (claimed == kDays && DateTime::UtcNow() >= NextRewardTime()) return 0;
    return claimed;
}

DateTime DailyRewardCalendar::NextRewardTime() const {
    // A missing or unreadable time parses to MinValue, which makes the first reward due at once.
    DateTime next = DateTime::Parse(ProgressStore::GetString(kNextRewardKey, ""));
    return std::min(next, DateTime::UtcNow() + kWait);
}

bool DailyRewardCalendar::IsRewardAvailable() const {
    return ClaimedThisWeek() < kDays && DateTime::UtcNow() >= NextRewardTime();
}

// With 3 days claimed this gives 4; with 7 claimed and the wait still running, 7 % 7 + 1 gives 1.
int DailyRewardCalendar::activeDayNumber() const { return ClaimedThisWeek() % kDays + 1; }

DailyRewardStatus DailyRewardCalendar::StatusOf(int day) const {
    // Must come first: in a finished week day 1 is already the active number but still counts as
    // claimed.
    if (day <= ClaimedThisWeek()) return DailyRewardStatus::Claimed;
    if (day == activeDayNumber() && IsRewardAvailable()) return DailyRewardStatus::Available;
    return DailyRewardStatus::NotYetAvailable;
}

TimeSpan DailyRewardCalendar::TimeUntilNextReward() const {
    if (IsRewardAvailable()) return TimeSpan();
    return NextRewardTime() - DateTime::UtcNow();
}

std::string DailyRewardCalendar::CountdownText() const {
    TimeSpan left = TimeUntilNextReward();
    // Days are folded into the hours, so a full 24-hour wait reads "24:00:00" and not "00:00:00".
    return fmt::format("{:02}:{:02}:{:02}", left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds());
}

void DailyRewardCalendar::ForEachDay(const std::function<void(DailyRewardDay&)>& fn) const {
    auto days = GetComponentsInChildren<DailyRewardDay>(true);
    // Days with the same number keep their child order, and activeDay takes the first of them.
    std::stable_sort(days.begin(), days.end(), [](auto* a, auto* b) { return a->day < b->day; });
    for (DailyRewardDay* d : days) fn(*d);
}

DailyRewardDay* DailyRewardCalendar::activeDay() const {
    DailyRewardDay* found = nullptr;
    int due = activeDayNumber();
    ForEachDay([&](DailyRewardDay& d) {
        if (!found && d.day == due) found = &d;
    });
    return found;
}

bool DailyRewardCalendar::Claim(int day) {
    if (!IsRewardAvailable() || day != activeDayNumber()) return false;
    ProgressStore::SetInt(kClaimedDaysKey, day);
    ProgressStore::SetString(kNextRewardKey, (DateTime::UtcNow() + kWait).ToString());
    announced_ = false;
    Log::Record("dailyReward", {{"claimed", day}});
    return true;
}

void DailyRewardCalendar::CollectActiveDay() {
    if (DailyRewardDay* d = activeDay()) d->Collect();
}

void DailyRewardCalendar::DoubleCollectActiveDay() {
    if (DailyRewardDay* d = activeDay()) d->DoubleCollect();
}

void DailyRewardCalendar::Update() {
    if (IsRewardAvailable()) {
        lastTimerText_.clear();
        if (announced_) return;
        // Set before the event: a handler that claims the day clears the flag again, and setting
        // it afterwards would silence the next announcement.
        announced_ = true;
        if (DailyRewardDay* d = activeDay()) onRewardAvailable.Invoke(*d);
        return;
    }
    std::string text = CountdownText();
    if (text == lastTimerText_) return;
    lastTimerText_ = text;
    onTimerText.Invoke(MethodArg(text));
}

}  // namespace platform
