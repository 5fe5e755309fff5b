/*
 * Records analytics calls as JSON and answers the dependency check after a delay. Both ways of
 * logging an event go through Event, the one place that tests the collection switch, so user
 * properties, dependency checks and the switch's own changes are recorded even while collection is
 * off.
 */
#include "platform/services/EventAnalyticsSimulator.h"

#include "platform/core/Settings.h"

#include <algorithm>

namespace platform {

Task<DependencyStatus> EventAnalyticsSimulator::CheckDependencies() {
    Task<DependencyStatus> task;
    // Clamping keeps the later cast within the declared statuses: a setting of 9 becomes 7,
    // UnavailableOther. The value is read at the call, so changing the setting during the latency
    // has no effect on this check.
    int status = std::clamp(Settings::Get<int>("analytics.dependencyStatus", 0), 0, 7);
    clock_.After(Settings::Get<double>("analytics.dependencyLatency", 0.1), lifetime_.Guard([this, task, status] {
        log_.Add({{"call", "checkDependencies"}, {"status", status}});
        task.Complete(DependencyStatus(status));
    }));
    return task;
}

void EventAnalyticsSimulator::SetCollectionEnabled(bool enabled) {
    collecting_ = enabled;
    log_.Add({{"call", "setCollectionEnabled"}, {"enabled", enabled}});
}

void EventAnalyticsSimulator::SetUserProperty(const std::string& name, const std::string& value) {
    log_.Add({{"call", "setUserProperty"}, {"name", name}, {"value", value}});
}

void EventAnalyticsSimulator::LogEvent(const std::string& name) { Event(name, {{"call", "event"}}); }

void EventAnalyticsSimulator::LogEvent(const std::string& name,
                                       const std::vector<AnalyticsParameter>& parameters) {
    // An array of name and value pairs keeps the order of the parameters and any repeated names,
    // which an object would lose.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : parameters) list.push_back({{"name", key}, {"value", value}});
    // An empty parameter list is still written as [], whereas the overload without parameters
    // leaves the key out.
    Event(name, {{"call", "event"}, {"parameters", std::move(list)}});
}

void EventAnalyticsSimulator::Event(const std::string& name, nlohmann::json fields) {
    if (!collecting_) return;
    fields["name"] = name;
    log_.Add(std::move(fields));
}

}  // namespace platform
