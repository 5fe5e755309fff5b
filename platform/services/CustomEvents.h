#pragma once
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace platform {

// The ad types of the custom-event service's revenue records.
enum class RevenueAdType { Banner, Mrec, Interstitial, Rewarded, Native, Other };

struct AdRevenue {
    double amount = 0.0;
    std::string currency;
    RevenueAdType adType = RevenueAdType::Other;
    std::string network;
    std::string unitId;
    std::string placement;  // empty: none
};

// Event attributes of a key-value event.
using EventAttributes = std::map<std::string, nlohmann::json>;

// The custom-event analytics service: events made of a name and a JSON text, events
// made of a name and a key-value dictionary, and ad-revenue records.
class CustomEvents {
public:
    virtual ~CustomEvents() = default;
    virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
    virtual void ReportEvent(const std::string& name, const EventAttributes& attributes) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    virtual std::vector<nlohmann::json> records() const = 0;
};

const char* ToString(RevenueAdType type);

}  // namespace platform
