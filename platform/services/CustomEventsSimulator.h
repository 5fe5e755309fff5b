#pragma once
#include "platform/services/AnalyticsLog.h"
#include "platform/services/CustomEvents.h"

namespace platform {

// Records every call under "custom-events". A JSON text that does not parse is still
// recorded as given (the service would reject it), with a development log line.
class CustomEventsSimulator : public CustomEvents {
public:
    void ReportEvent(const std::string& name, const std::string& json) override;
    void ReportEvent(const std::string& name, const EventAttributes& attributes) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;
    std::vector<nlohmann::json> records() const override { return log_.records(); }

private:
    AnalyticsLog log_{"custom-events"};
};

}  // namespace platform
