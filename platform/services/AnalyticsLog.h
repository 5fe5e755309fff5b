#pragma once
#include "platform/core/RecentRing.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace platform {

// What one analytics simulator has been told. Every call becomes a run-log record
// (kind "analytics", "service" = the service's name, then the call's own fields). While
// the run log keeps its records in memory (tests), the latest kRecent calls are kept here
// too, in call order; otherwise nothing is. Main thread only.
class AnalyticsLog {
public:
    static constexpr size_t kRecent = 1000;

    explicit AnalyticsLog(std::string service) : service_(std::move(service)) {}

    void Add(nlohmann::json fields);
    std::vector<nlohmann::json> records() const { return recent_.Items(); }
    const std::string& service() const { return service_; }

private:
    std::string service_;
    RecentRing<nlohmann::json> recent_{kRecent};
};

}  // namespace platform
