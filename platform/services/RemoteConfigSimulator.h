#pragma once
#include "platform/services/RemoteConfig.h"
#include "platform/services/ServiceClock.h"

#include <optional>

namespace platform {

// A remote-configuration server played from settings. Every call answers after
// "remoteConfig.latency" seconds (default 0.3). A fetch ends as
// "remoteConfig.outcome" says: "success" (default; the values are the JSON object in
// the file "remoteConfig.file", none when the setting is empty), "failure" (reason
// error), "throttled" (reason throttled, refused for "remoteConfig.throttleSeconds",
// default 3600) or "never" (the fetch stays pending for good). A file that cannot be
// read or is not a JSON object fails the fetch with reason error and a development
// error, never a success without data. Each call is recorded (run-log kind
// "remoteConfig").
class RemoteConfigSimulator : public RemoteConfig {
public:
    explicit RemoteConfigSimulator(ServiceClock& clock) : clock_(clock) {}

    Task<> SetDefaults(const ConfigDefaults& defaults) override;
    Task<> Fetch(TimeSpan cacheExpiration) override;
    Task<bool> Activate() override;
    RemoteConfigInfo Info() const override { return info_; }
    ConfigValue GetValue(const std::string& key) const override;

private:
    void FinishFetch(const Task<>& task);
    void FetchFailed(const Task<>& task, FetchFailureReason reason, const std::string& error);
    std::optional<nlohmann::json> ReadServerValues() const;
    double Latency() const;

    ServiceClock& clock_;
    Lifetime lifetime_;
    ConfigDefaults defaults_;
    nlohmann::json fetched_ = nlohmann::json::object();
    nlohmann::json active_ = nlohmann::json::object();
    bool fetchedNotActive_ = false;
    RemoteConfigInfo info_;
};

}  // namespace platform
