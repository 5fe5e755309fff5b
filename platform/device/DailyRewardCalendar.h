#pragma once
#include "platform/device/DailyRewardDay.h"
#include "platform/device/DateTime.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

#include <functional>
#include <string>

namespace platform {

// The seven-day daily-reward calendar: one day can be collected at a time, the next
// one 24 hours after the last claim, and after day 7 the week starts again at day 1.
// The progress lives in the progress store (kClaimedDaysKey, kNextRewardKey, UTC in
// the date-time text form), so it survives restarts; a wall clock set back cannot
// push the next reward more than 24 hours away. Single instance; its day buttons are
// its children. While a reward is waiting, onTimerText gets the countdown
// ("hh:mm:ss") each time the text changes (scene data binds it to a text label);
// onRewardAvailable is raised once each time a day becomes collectable.
class DailyRewardCalendar : public Behaviour {
public:
    static constexpr int kDays = 7;
    static constexpr const char* kClaimedDaysKey = "DailyReward.ClaimedDays";
    static constexpr const char* kNextRewardKey = "DailyReward.NextRewardTime";

    CallbackList onTimerText;
    Event<DailyRewardDay&> onRewardAvailable;

    static DailyRewardCalendar* instance();

    bool IsRewardAvailable() const;
    int activeDayNumber() const;  // the day to be collected next, 1..7
    DailyRewardDay* activeDay() const;
    DailyRewardStatus StatusOf(int day) const;
    TimeSpan TimeUntilNextReward() const;
    std::string CountdownText() const;
    void ForEachDay(const std::function<void(DailyRewardDay&)>& fn) const;

    // Claims the day when it is the one due now; false otherwise.
    bool Claim(int day);
    void CollectActiveDay();
    void DoubleCollectActiveDay();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    int ClaimedThisWeek() const;
    DateTime NextRewardTime() const;

    bool announced_ = false;
    std::string lastTimerText_;
};

}  // namespace platform
