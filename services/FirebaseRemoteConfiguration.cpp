/*
 * Carries the remote ad switches from the configuration service to AdsManager in a chain of
 * asynchronous steps: defaults, fetch, activation, copy. Each step starts the next from a
 * main-thread continuation, and only a fetch status of Success leads on to activation.
 * RemoteConfigFetched is cleared at the start and set after the switches are copied, which lets
 * other code tell whether they hold this run's values.
 */
#include "services/FirebaseRemoteConfiguration.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "services/AdsManager.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

using platform::FetchFailureReason;
using platform::FetchStatus;
using platform::RemoteConfig;

RemoteConfig& Service() { return platform::Services::remoteConfig(); }

bool Flag(const char* key) { return Service().GetValue(key).AsBool(); }

// A remote number truncated toward zero; out-of-range or not-a-number values stay inside int.
int Truncated(double value) {
    // Only not-a-number differs from itself. It has to be caught first, since clamp would let it
    // through and converting it to int is undefined.
    if (!(value == value)) return 0;
    // Clamping comes before the cast because an out-of-range conversion is undefined too: 1e12
    // gives 2147483647, while 3.9 gives 3 and -2.7 gives -2.
    return int(std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

void LogFetchOutcome(const platform::Task<>& task) {
    if (task.IsCanceled())
        platform::Log::Dev("Fetch canceled.");
    else if (task.IsFaulted())
        platform::Log::Dev("Fetch encountered an error.");
    else if (task.IsCompleted())
        platform::Log::Dev("Fetch completed successfully!");
}

void LogFetchFailure(const platform::RemoteConfigInfo& info) {
    if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
        platform::Log::Dev("Fetch throttled until " + info.throttledEndTime.ToString());
    else if (info.lastFetchFailureReason == FetchFailureReason::Error)
        platform::Log::Dev("Fetch failed for unknown reason");
}

}  // namespace

// Holds an entry for each key that GetRemoteData reads; a key added there needs its default here.
platform::ConfigDefaults FirebaseRemoteConfiguration::Defaults() {
    return {{"MetaAfterLevel", 0},  {"showInter", false},  {"showMrec", false},
            {"showCollapse", false}, {"showAppOpen", false}, {"interMax", true},
            {"rewardedMax", true},   {"mrecMax", false},     {"appOpenMax", false}};
}

void FirebaseRemoteConfiguration::StartRemoteConfig() {
    AdsManager::RemoteConfigFetched = false;
    // The continuation may run after this component is gone, so it tests a Ref and does not
    // capture a bare this.
    platform::Ref<FirebaseRemoteConfiguration> self = this;
    Service().SetDefaults(Defaults()).ContinueOnMainThread([self](const platform::Task<>&) {
        if (self) self->FetchDataAsync();
    });
}

platform::Task<> FirebaseRemoteConfiguration::FetchDataAsync() {
    platform::Log::Dev("Fetching data...");
    platform::Task<> fetch = Service().Fetch(platform::TimeSpan());
    platform::Ref<FirebaseRemoteConfiguration> self = this;
    fetch.ContinueOnMainThread([self](const platform::Task<>& task) {
        if (self) self->FetchComplete(task);
    });
    // This is the fetch itself, not its continuation: its completion does not mean that
    // FetchComplete has run or that the switches are set.
    return fetch;
}

void FirebaseRemoteConfiguration::FetchComplete(const platform::Task<>& task) {
    LogFetchOutcome(task);
    platform::RemoteConfigInfo info = Service().Info();
    // The task's outcome is only logged; the status held by the service decides what happens next.
    switch (info.lastFetchStatus) {
        case FetchStatus::Success: {
            platform::Ref<FirebaseRemoteConfiguration> self = this;
            // The activation result is not looked at, so the values are copied whatever it
            // reports.
            Service().Activate().ContinueOnMainThread([self](const platform::Task<bool>&) {
                if (!self) return;
                platform::Log::Dev("Remote data loaded and ready (last fetch time " +
                                   Service().Info().fetchTime.ToString() + ").");
                self->GetRemoteData();
            });
            break;
        }
        case FetchStatus::Failure: LogFetchFailure(info); break;
        case FetchStatus::Pending: platform::Log::Dev("Latest Fetch call still pending."); break;
        case FetchStatus::NoFetchYet: break;
    }
}

void FirebaseRemoteConfiguration::GetRemoteData() {
    platform::Log::Dev("Current Data:");
    AdsManager* ads = AdsManager::Instance.get();
    // Without an AdsManager only this value is skipped; the static switches below are still set.
    if (ads) ads->MetaAfterLevel = Truncated(Service().GetValue("MetaAfterLevel").AsNumber());
    AdsManager::canShowInterstitial = Flag("showInter");
    AdsManager::canShowMrec = Flag("showMrec");
    AdsManager::canShowCollapsible = Flag("showCollapse");
    AdsManager::canShowAppOpen = Flag("showAppOpen");
    AdsManager::interstitialMax = Flag("interMax");
    AdsManager::rewardedMax = Flag("rewardedMax");
    AdsManager::mrecMax = Flag("mrecMax");
    AdsManager::appOpenMax = Flag("appOpenMax");
    // Must precede InitializeAds: MaxManager::InitializeMaxAds returns at once while this is
    // false.
    AdsManager::RemoteConfigFetched = true;
    if (!ads) return;
    ads->SetAdsPriorities();
    ads->InitializeAds();
}

}  // namespace game
