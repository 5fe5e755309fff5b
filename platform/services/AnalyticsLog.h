#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace platform {

// What one analytics simulator has been told. Every call becomes a run-log record
// (kind "analytics", "service" = the service's name, then the call's own fields) and
// is kept in memory, in call order, for tests. Main thread only.
class AnalyticsLog {
public:
    explicit AnalyticsLog(std::string service) : service_(std::move(service)) {}

    void Add(nlohmann::json fields);
    const std::vector<nlohmann::json>& records() const { return records_; }
    const std::string& service() const { return service_; }

private:
    std::string service_;
    std::vector<nlohmann::json> records_;
};

}  // namespace platform
