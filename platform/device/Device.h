#pragma once
#include "platform/device/DeviceInfo.h"
#include "platform/device/Haptics.h"
#include "platform/device/Network.h"
#include "platform/device/Toast.h"
#include "platform/device/UrlOpener.h"

#include <memory>

namespace platform {

// Where the game reaches the device services. Each is built on first use from the
// settings (simulators on the desktop; "device.allowOpenUrl" true picks the browser
// opener over the logging one) and can be replaced with Use() (tests, other backends).
// Main thread only.
class Device {
public:
    static Haptics& haptics();
    static Toast& toast();
    static DeviceInfo& info();
    static Network& network();
    static UrlOpener& urls();

    static void Use(std::unique_ptr<Haptics> haptics);
    static void Use(std::unique_ptr<Toast> toast);
    static void Use(std::unique_ptr<DeviceInfo> info);
    static void Use(std::unique_ptr<Network> network);
    static void Use(std::unique_ptr<UrlOpener> urls);
    // Forgets every service; the next use builds them again from the settings.
    static void Reset();
};

}  // namespace platform
