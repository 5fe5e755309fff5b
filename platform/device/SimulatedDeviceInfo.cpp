/*
 * Answers each device query with a fresh settings lookup and keeps no state of its own.
 */
#include "platform/device/SimulatedDeviceInfo.h"

#include "platform/core/Settings.h"

namespace platform {

int SimulatedDeviceInfo::SystemMemoryMB() const { return Settings::Get<int>("device.memoryMB", 4096); }

std::string SimulatedDeviceInfo::Model() const { return Settings::GetString("device.model", "desktop"); }

}  // namespace platform
