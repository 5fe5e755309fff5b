/*
 * Brings analytics up in steps: Awake starts an asynchronous dependency check, its main-thread
 * continuation stores the status, and only the available status leads on to initialization. That
 * sets the flag which Event tests, so named events pass from then on.
 */
#include "services/firebasecall.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/services/Services.h"
#include "services/AnalyticsLabels.h"
#include "services/FirebaseRemoteConfiguration.h"

#include <fmt/format.h>

namespace game {

using platform::DependencyStatus;
using platform::EventAnalytics;

void firebasecall::Awake() {
    // The first live instance stays registered; a later one does not replace it but still runs its
    // own check.
    if (!Instance) Instance = this;
    platform::Ref<firebasecall> self = this;
    platform::Services::eventAnalytics().CheckDependencies().ContinueOnMainThread(
        [self](const platform::Task<DependencyStatus>& task) {
            // A check that failed to answer counts as the other-reason value.
            DependencyStatus status = task.IsCompleted() ? task.Result() : DependencyStatus::UnavailableOther;
            // The component may be destroyed before the check answers, and the result is then
            // ignored.
            if (self) self->DependencyCheckDone(int(status));
        });
    // Null when this object has no such component; initialization then skips the
    // remote-configuration fetch.
    remoteConfiguration = GetComponent<FirebaseRemoteConfiguration>();
}

void firebasecall::DependencyCheckDone(int status) {
    dependencyStatus = status;
    if (status == int(DependencyStatus::Available)) {
        InitializeFirebase();
        return;
    }
    platform::Log::Error(fmt::format("Could not resolve all analytics dependencies: {}", status));
}

void firebasecall::InitializeFirebase() {
    EventAnalytics& analytics = platform::Services::eventAnalytics();
    platform::Log::Dev("Enabling data collection.");
    analytics.SetCollectionEnabled(true);
    platform::Log::Dev("Set user properties.");
    analytics.SetUserProperty(EventAnalytics::kSignUpMethodProperty, AnalyticsLabels::SignUpMethod());
    // Must be set before the delayed connectivity event fires, because that one goes through
    // Event; the level-start event below goes straight to the service.
    firebaseInitialized = true;
    analytics.LogEvent(EventAnalytics::kLevelStartEvent);
    // Scheduled by name, so renaming the method means changing this string too.
    Invoke("SendInternetConnectionEvent", kConnectionEventDelay);
    if (remoteConfiguration) remoteConfiguration->StartRemoteConfig();
}

void firebasecall::Event(const std::string& name) {
    if (firebaseInitialized) platform::Services::eventAnalytics().LogEvent(name);
}

void firebasecall::SendInternetConnectionEvent() {
    // Every reachability value other than NotReachable gives "internetConnection1".
    bool online = platform::Device::network().InternetReachability() != platform::Reachability::NotReachable;
    std::string name = "internetConnection" + std::to_string(online ? 1 : 0);
    Event(name);
    platform::Log::Dev(name);
}

}  // namespace game
