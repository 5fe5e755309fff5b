/*
 * Keeps one replaceable instance of each device service in a shared static struct. An accessor
 * goes through Lazy, which fills an empty slot with the default implementation; Use puts another
 * object in the slot, and Reset empties them all, also through the run-reset hook.
 */
#include "platform/device/Device.h"

#include "platform/core/RunLocal.h"
#include "platform/core/Settings.h"
#include "platform/device/BrowserUrlOpener.h"
#include "platform/device/LoggedUrlOpener.h"
#include "platform/device/SimulatedDeviceInfo.h"
#include "platform/device/SimulatedHaptics.h"
#include "platform/device/SimulatedNetwork.h"
#include "platform/device/SimulatedToast.h"

namespace platform {
namespace {

struct DeviceServices {
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<Toast> toast;
    std::unique_ptr<DeviceInfo> info;
    std::unique_ptr<Network> network;
    std::unique_ptr<UrlOpener> urls;
};

DeviceServices& Current() {
    // A local static is constructed on first call, so it is ready even if reached during static
    // initialization.
    static DeviceServices services;
    return services;
}

std::unique_ptr<UrlOpener> MakeUrlOpener() {
    // Read only when the slot is filled, so a later change of the setting takes effect after
    // Reset.
    if (Settings::Get<bool>("device.allowOpenUrl", false)) return std::make_unique<BrowserUrlOpener>();
    return std::make_unique<LoggedUrlOpener>();
}

template <class Service, class Make>
Service& Lazy(std::unique_ptr<Service>& slot, Make make) {
    if (!slot) slot = make();
    // The reference is good until Use or Reset replaces the object, so callers should fetch it
    // anew rather than keep it.
    return *slot;
}

// Each run starts with fresh device simulators.
RunResetHook resetDevice{&Device::Reset};

}  // namespace

Haptics& Device::haptics() { return Lazy(Current().haptics, [] { return std::make_unique<SimulatedHaptics>(); }); }
Toast& Device::toast() { return Lazy(Current().toast, [] { return std::make_unique<SimulatedToast>(); }); }
DeviceInfo& Device::info() { return Lazy(Current().info, [] { return std::make_unique<SimulatedDeviceInfo>(); }); }
Network& Device::network() { return Lazy(Current().network, [] { return std::make_unique<SimulatedNetwork>(); }); }
UrlOpener& Device::urls() { return Lazy(Current().urls, MakeUrlOpener); }

// Destroys the previous service; passing null makes the next access build the default again.
void Device::Use(std::unique_ptr<Haptics> haptics) { Current().haptics = std::move(haptics); }
void Device::Use(std::unique_ptr<Toast> toast) { Current().toast = std::move(toast); }
void Device::Use(std::unique_ptr<DeviceInfo> info) { Current().info = std::move(info); }
void Device::Use(std::unique_ptr<Network> network) { Current().network = std::move(network); }
void Device::Use(std::unique_ptr<UrlOpener> urls) { Current().urls = std::move(urls); }

void Device::Reset() { Current() = DeviceServices{}; }

}  // namespace platform
