/*
 * Implements the attribution interface on top of a log: tracking adds a record, and records()
 * reads back what that log keeps in memory.
 */
#pragma once
#include "platform/services/AnalyticsLog.h"
#include "platform/services/Attribution.h"

namespace platform {

// Records every call under "attribution".
class AttributionSimulator : public Attribution {
public:
    void TrackAdRevenue(const AttributionRevenue& revenue) override;
    std::vector<nlohmann::json> records() const override { return log_.records(); }

private:
    AnalyticsLog log_{"attribution"};
};

}  // namespace platform
