/*
 * Plays remote configuration against a simulated clock. Values move through three stores: a fetch
 * fills fetched_, Activate copies that into active_, and GetValue looks in active_ before it falls
 * back to defaults_. The calls that return a Task schedule their work on the shared clock, wrapped
 * by the Lifetime guard, so an answer due after this object is gone is skipped and its task stays
 * pending. Fetch bookkeeping lives in info_, which later fetches read to decide on caching and
 * throttling.
 */
#include "platform/services/RemoteConfigSimulator.h"

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

std::string Lower(std::string text) {
    // tolower is undefined for negative values, so a char above 127 has to pass through unsigned
    // char first.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Text counts only if strtod consumes all of it: "12.5" gives 12.5, while "12px" gives 0.
double ConfigValue::AsNumber() const {
    if (value_.is_number()) return value_.get<double>();
    if (value_.is_boolean()) return value_.get<bool>() ? 1.0 : 0.0;
    if (!value_.is_string()) return 0.0;
    const std::string& text = value_.get_ref<const std::string&>();
    char* end = nullptr;
    double number = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' ? number : 0.0;
}

bool ConfigValue::AsBool() const {
    if (value_.is_boolean()) return value_.get<bool>();
    if (value_.is_number()) return value_.get<double>() != 0.0;
    if (!value_.is_string()) return false;
    // Text is matched against a fixed list, ignoring case, so "YES" is true but the text "2" is
    // false, although the number 2 is true.
    std::string text = Lower(value_.get<std::string>());
    return text == "1" || text == "true" || text == "t" || text == "yes" || text == "y" || text == "on";
}

std::string ConfigValue::AsString() const {
    if (value_.is_string()) return value_.get<std::string>();
    return value_.is_null() ? std::string() : value_.dump();
}

double RemoteConfigSimulator::Latency() const { return Settings::Get<double>("remoteConfig.latency", 0.3); }

Task<> RemoteConfigSimulator::SetDefaults(const ConfigDefaults& defaults) {
    Task<> task;
    Log::Record("remoteConfig", {{"call", "setDefaults"}, {"keys", defaults.size()}});
    // The defaults are captured by copy because the caller's object may be gone when the work
    // runs. Until then GetValue still sees the old ones.
    clock_.After(Latency(), lifetime_.Guard([this, task, defaults] {
        defaults_ = defaults;
        task.Complete();
    }));
    return task;
}

Task<> RemoteConfigSimulator::Fetch(TimeSpan cacheExpiration) {
    Task<> task;
    std::string outcome = Settings::GetString("remoteConfig.outcome", "success");
    DateTime now = DateTime::UtcNow();
    bool throttled = outcome == "throttled" || now < info_.throttledEndTime;
    // Must be worked out before the status below turns Pending, or no fetch would ever count as
    // cached. With an expiration of 60 s, a success 20 s ago is reused; an expiration of zero
    // always asks again.
    bool cached = info_.lastFetchStatus == FetchStatus::Success && cacheExpiration > TimeSpan() &&
                  now - info_.fetchTime < cacheExpiration;
    Log::Record("remoteConfig", {{"call", "fetch"}, {"outcome", outcome}, {"cached", cached}});
    info_.lastFetchStatus = FetchStatus::Pending;
    if (outcome == "never") return task;
    clock_.After(Latency(), lifetime_.Guard([this, task, outcome, throttled, cached] {
        // The cache is tested before throttling, so a fresh enough result still succeeds while
        // fetches are being refused.
        if (cached) {
            info_.lastFetchStatus = FetchStatus::Success;
            task.Complete();
        } else if (throttled) {
            FetchFailed(task, FetchFailureReason::Throttled, "fetch throttled");
        } else if (outcome == "success") {
            FinishFetch(task);
        } else {
            FetchFailed(task, FetchFailureReason::Error, "fetch failed");
        }
    }));
    return task;
}

void RemoteConfigSimulator::FinishFetch(const Task<>& task) {
    std::optional<nlohmann::json> values = ReadServerValues();
    if (!values) {
        FetchFailed(task, FetchFailureReason::Error, "the server's values cannot be read");
        return;
    }
    // Only the fetched copy changes here; readers keep the active values until Activate runs.
    fetched_ = std::move(*values);
    fetchedNotActive_ = true;
    info_.lastFetchStatus = FetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::None;
    info_.fetchTime = DateTime::UtcNow();
    task.Complete();
}

void RemoteConfigSimulator::FetchFailed(const Task<>& task, FetchFailureReason reason, const std::string& error) {
    info_.lastFetchStatus = FetchStatus::Failure;
    info_.lastFetchFailureReason = reason;
    // A refusal inside a running window leaves its end alone, so retrying doesn't prolong it. With
    // 3600 s, a refusal at 12:00 sets 13:00, and another at 12:30 keeps 13:00.
    if (reason == FetchFailureReason::Throttled && DateTime::UtcNow() >= info_.throttledEndTime)
        info_.throttledEndTime =
            DateTime::UtcNow().AddSeconds(Settings::Get<double>("remoteConfig.throttleSeconds", 3600.0));
    task.Fail(error);
}

std::optional<nlohmann::json> RemoteConfigSimulator::ReadServerValues() const {
    std::string path = Settings::GetString("remoteConfig.file", "");
    if (path.empty()) return nlohmann::json::object();
    const nlohmann::json values = JsonReader::ReadFile(path).doc;
    if (!values.is_object()) {
        Log::Error(fmt::format("{}: remote configuration file cannot be read or is not a JSON object", path));
        return std::nullopt;
    }
    return values;
}

Task<bool> RemoteConfigSimulator::Activate() {
    Task<bool> task;
    clock_.After(Latency(), lifetime_.Guard([this, task] {
        // Reports true once per successful fetch: clearing the flag makes a second Activate answer
        // false and leave active_ as it is.
        bool activated = fetchedNotActive_;
        if (activated) active_ = fetched_;
        fetchedNotActive_ = false;
        Log::Record("remoteConfig", {{"call", "activate"}, {"activated", activated}});
        task.Complete(activated);
    }));
    return task;
}

ConfigValue RemoteConfigSimulator::GetValue(const std::string& key) const {
    // The contains test has to come first, since reading a missing key from a const JSON object is
    // undefined.
    if (active_.contains(key)) return ConfigValue(active_[key], ConfigValueSource::Remote);
    auto it = defaults_.find(key);
    if (it != defaults_.end()) return ConfigValue(it->second, ConfigValueSource::Default);
    return ConfigValue(nlohmann::json(""), ConfigValueSource::Static);
}

}  // namespace platform
