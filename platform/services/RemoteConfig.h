#pragma once
#include "platform/device/DateTime.h"
#include "platform/services/Task.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace platform {

enum class FetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct RemoteConfigInfo {
    FetchStatus lastFetchStatus = FetchStatus::NoFetchYet;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    DateTime fetchTime;          // UTC, of the last successful fetch
    DateTime throttledEndTime;   // UTC, until which fetches are refused
};

enum class ConfigValueSource { Static, Default, Remote };

// One value as the service hands it out: readable as a number, a bool or a text.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(nlohmann::json value, ConfigValueSource source) : value_(std::move(value)), source_(source) {}

    // Numbers as they are; texts parsed ("2.9"); true/false as 1/0; else 0.
    double AsNumber() const;
    // Bools as they are; numbers: non-zero; texts "1", "true", "t", "yes", "y", "on"
    // (any case) are true; anything else is false.
    bool AsBool() const;
    std::string AsString() const;
    ConfigValueSource source() const { return source_; }

private:
    nlohmann::json value_;
    ConfigValueSource source_ = ConfigValueSource::Static;
};

using ConfigDefaults = std::map<std::string, nlohmann::json>;

// The remote-configuration service: in-code defaults, fetch, activate, the state of
// the last fetch, and values by key (activated remote value, else default, else a
// static empty value).
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual Task<> SetDefaults(const ConfigDefaults& defaults) = 0;
    // cacheExpiration zero: always ask the server.
    virtual Task<> Fetch(TimeSpan cacheExpiration) = 0;
    // Completes with true when fetched values were newly activated.
    virtual Task<bool> Activate() = 0;
    virtual RemoteConfigInfo Info() const = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace platform
