#pragma once
#include "platform/device/Network.h"

namespace platform {

// A network described by settings, with no traffic at all:
// "device.online" (default true) and "device.connection" ("wifi" or "carrier",
// default "wifi") give the reachability; a ping started while online answers after
// "device.pingMs" milliseconds (default 30) of real time (Time::unscaledTime, which is
// fixed-step in headless runs, so a run is reproducible); started while offline it
// never answers. Settings are read at every call, so going offline mid-run works;
// "device.offlineFrom" / "device.offlineUntil" (seconds of real time since start, -1 =
// unset; no end = for good) take the network away for a stretch of the run.
class SimulatedNetwork : public Network {
public:
    Reachability InternetReachability() const override;
    std::shared_ptr<Ping> StartPing(const std::string& host) override;

private:
    static bool InOfflineWindow();
};

}  // namespace platform
