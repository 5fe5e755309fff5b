/*
 * Derives reachability and ping results from settings and the unscaled clock. StartPing asks
 * InternetReachability once and hands the verdict and delay to a SimulatedPing, which from then on
 * only compares the clock with its deadline. Later setting changes therefore affect new pings, not
 * those already started.
 */
#include "platform/device/SimulatedNetwork.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace platform {
namespace {

class SimulatedPing : public Ping {
public:
    SimulatedPing(std::string host, bool answers, int roundTripMs)
        : host_(std::move(host)), answers_(answers), roundTripMs_(roundTripMs),
          answersAt_(Time::unscaledTime + roundTripMs / 1000.0) {}

    // A 30 ms ping started at 10.0 is done from 10.03 on.
    bool IsDone() const override { return answers_ && Time::unscaledTime >= answersAt_; }
    int time() const override { return IsDone() ? roundTripMs_ : -1; }
    const std::string& host() const override { return host_; }

private:
    std::string host_;
    bool answers_;
    int roundTripMs_;
    double answersAt_;
};

}  // namespace

bool SimulatedNetwork::InOfflineWindow() {
    const double from = Settings::Get<double>("device.offlineFrom", -1.0);
    const double until = Settings::Get<double>("device.offlineUntil", -1.0);
    // The start is inclusive and the end exclusive: 10 to 20 is offline at 10.0 and online at
    // 20.0. Without a start, the end is ignored.
    return from >= 0.0 && Time::unscaledTime >= from && (until < 0.0 || Time::unscaledTime < until);
}

Reachability SimulatedNetwork::InternetReachability() const {
    if (!Settings::Get<bool>("device.online", true) || InOfflineWindow()) return Reachability::NotReachable;
    return Settings::GetString("device.connection", "wifi") == "carrier" ? Reachability::ViaCarrier
                                                                        : Reachability::ViaLocalArea;
}

std::shared_ptr<Ping> SimulatedNetwork::StartPing(const std::string& host) {
    bool online = InternetReachability() != Reachability::NotReachable;
    // A negative setting becomes 0, an immediate answer.
    int roundTrip = std::max(0, Settings::Get<int>("device.pingMs", 30));
    Log::Record("ping", {{"host", host}, {"online", online}, {"ms", roundTrip}});
    return std::make_shared<SimulatedPing>(host, online, roundTrip);
}

}  // namespace platform
