#pragma once
#include "platform/device/DeviceInfo.h"

namespace platform {

// The device the settings describe: "device.memoryMB" (default 4096) and
// "device.model" (default "desktop"), read at every call so a test can switch them.
class SimulatedDeviceInfo : public DeviceInfo {
public:
    int SystemMemoryMB() const override;
    std::string Model() const override;
};

}  // namespace platform
