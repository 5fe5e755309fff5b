#pragma once
#include "platform/services/Task.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace platform {

// The result of the event-analytics service's dependency check: 0 = available,
// 1..7 = the reasons it is not.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

// One event parameter: a name and a text, integer or floating-point value.
using AnalyticsParameter = std::pair<std::string, nlohmann::json>;

// The event-analytics service: named events with or without ordered parameters,
// user properties, a collection switch, and a dependency check before any of it.
class EventAnalytics {
public:
    // The service's predefined names.
    static constexpr const char* kSignUpMethodProperty = "sign_up_method";
    static constexpr const char* kLevelStartEvent = "level_start";

    virtual ~EventAnalytics() = default;
    virtual Task<DependencyStatus> CheckDependencies() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    // The latest calls received, in order, while the run log keeps records (the shapes are
    // listed in this folder's README).
    virtual std::vector<nlohmann::json> records() const = 0;
};

}  // namespace platform
