/*
 * Connects a day button to the calendar found among its parents, which decides the day's status
 * and whether a claim succeeds.
 */
#include "platform/device/DailyRewardDay.h"

#include "platform/device/DailyRewardCalendar.h"
#include "platform/scene/GameObject.h"

namespace platform {

DailyRewardCalendar* DailyRewardDay::calendar() const { return GetComponentInParent<DailyRewardCalendar>(); }

DailyRewardStatus DailyRewardDay::status() const {
    DailyRewardCalendar* c = calendar();
    return c ? c->StatusOf(day) : DailyRewardStatus::NotYetAvailable;
}

GameObject* DailyRewardDay::overlay() const {
    Transform* child = transform().Find(kOverlayName);
    return child ? &child->gameObject() : nullptr;
}

void DailyRewardDay::Collect() {
    DailyRewardCalendar* c = calendar();
    // Both collect methods go through the same claim, so once one succeeds the other raises
    // nothing for that day.
    if (c && c->Claim(day)) onCollect.Invoke();
}

void DailyRewardDay::DoubleCollect() {
    DailyRewardCalendar* c = calendar();
    if (c && c->Claim(day)) onDoubleCollect.Invoke();
}

}  // namespace platform
