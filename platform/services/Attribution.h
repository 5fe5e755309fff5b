#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace platform {

struct AttributionRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string network;  // empty: not given
    std::string unitId;   // empty: not given
};

// The attribution service: ad-revenue records.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void TrackAdRevenue(const AttributionRevenue& revenue) = 0;
    virtual std::vector<nlohmann::json> records() const = 0;
};

}  // namespace platform
