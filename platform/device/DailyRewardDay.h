#pragma once
#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"

namespace platform {

class DailyRewardCalendar;
class GameObject;

enum class DailyRewardStatus { Available, NotYetAvailable, Claimed };

// One day button of the daily-reward calendar (a child of the calendar's object).
// Its child object named "Overlay" covers the button while the day cannot be
// collected. Collect / DoubleCollect (bound to the day's buttons in scene data)
// claim the day when it is the one due and then raise the matching callback list.
class DailyRewardDay : public Behaviour {
public:
    static constexpr const char* kOverlayName = "Overlay";

    int day = 1;  // 1..7
    CallbackList onCollect;
    CallbackList onDoubleCollect;

    DailyRewardStatus status() const;
    GameObject* overlay() const;
    void Collect();
    void DoubleCollect();

private:
    DailyRewardCalendar* calendar() const;
};

}  // namespace platform
