/*
 * Runs each ping as a sequence that looks at it once a frame until it answers or its time is up,
 * then hands the verdict to the callback. Both entry points share StartPing.
 */
#include "services/CheckInternetPing.h"

#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"

namespace game {

std::string CheckInternetPing::PingHost() {
    return platform::Settings::GetString("connectivity.pingHost", kDefaultHost);
}

void CheckInternetPing::Awake() {
    if (!_instance) _instance = this;
}

void CheckInternetPing::CheckInternetConnection(Answer callback) {
    // An ignored request is dropped, not queued: its callback is never called.
    if (busy) return;
    busy = true;
    StartCoroutine(StartPing(PingHost(), std::move(callback)));
}

void CheckInternetPing::CheckPing(const std::string& ip, Answer callback) {
    StartCoroutine(StartPing(ip, std::move(callback)));
}

// Address and callback are taken by value because the sequence outlives the caller's arguments.
platform::Sequence CheckInternetPing::StartPing(std::string ip, Answer callback) {
    std::shared_ptr<platform::Ping> ping = platform::Device::network().StartPing(ip);
    // Each ping keeps its own clock, in real time: a frozen game must not stop the time-out.
    float waited = 0.0f;
    while (!ping->IsDone() && waited < timeOut) {
        co_await platform::NextFrame{};
        waited += platform::Time::unscaledDeltaTime;
        tempTime = waited;
    }
    // Asked again after the loop, so an answer arriving in the last waited frame still counts.
    PingFinished(ping, !ping->IsDone(), callback);
}

void CheckInternetPing::PingFinished(const std::shared_ptr<platform::Ping>& ping, bool timedOut,
                                     const Answer& callback) {
    busy = false;
    tempTime = 0.0f;
    // The round trip is read only for an answered ping; 119 ms passes, 120 does not.
    const bool reachable = !timedOut && ping->time() <= kMaxRoundTripMs;
    if (callback) callback(reachable, ping);
}

}  // namespace game
