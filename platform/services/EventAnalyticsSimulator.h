#pragma once
#include "platform/services/AnalyticsLog.h"
#include "platform/services/EventAnalytics.h"
#include "platform/services/ServiceClock.h"

namespace platform {

// Records every call under "event-analytics". The dependency check answers after
// "analytics.dependencyLatency" seconds (default 0.1) with the status in
// "analytics.dependencyStatus" (0..7, default 0). Events logged while collection is
// switched off are dropped, as the real service drops them.
class EventAnalyticsSimulator : public EventAnalytics {
public:
    explicit EventAnalyticsSimulator(ServiceClock& clock) : clock_(clock) {}

    Task<DependencyStatus> CheckDependencies() override;
    void SetCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    std::vector<nlohmann::json> records() const override { return log_.records(); }

private:
    void Event(const std::string& name, nlohmann::json fields);

    ServiceClock& clock_;
    Lifetime lifetime_;
    AnalyticsLog log_{"event-analytics"};
    bool collecting_ = true;
};

}  // namespace platform
