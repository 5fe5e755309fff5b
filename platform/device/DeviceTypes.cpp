/*
 * Publishes the calendar and day components to the type registry by name, so that scene data can
 * set their fields and bind their methods.
 */
#include "platform/device/DeviceTypes.h"

#include "platform/device/DailyRewardCalendar.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

void RegisterDeviceTypes(TypeRegistry& registry) {
    // Scene data uses these strings, so they must stay as they are when a C++ member is renamed.
    registry.Type<DailyRewardCalendar>("DailyRewardCalendar")
        .Field("onTimerText", &DailyRewardCalendar::onTimerText)
        .Method("CollectActiveDay", &DailyRewardCalendar::CollectActiveDay)
        .Method("DoubleCollectActiveDay", &DailyRewardCalendar::DoubleCollectActiveDay);
    registry.Type<DailyRewardDay>("DailyRewardDay")
        .Field("day", &DailyRewardDay::day)
        .Field("onCollect", &DailyRewardDay::onCollect)
        .Field("onDoubleCollect", &DailyRewardDay::onDoubleCollect)
        .Method("Collect", &DailyRewardDay::Collect)
        .Method("DoubleCollect", &DailyRewardDay::DoubleCollect);
}

}  // namespace platform
