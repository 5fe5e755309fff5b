/*
 * Turns analytics calls into JSON records and looks up remote values in the settings. Both
 * progression overloads wrap their names in an array and share Progression, so records have one
 * shape whether one or two names are given. Reading a remote value leaves no record.
 */
#include "platform/services/GameAnalyticsSimulator.h"

#include "platform/core/Settings.h"

#include <stdexcept>

namespace platform {

void GameAnalyticsSimulator::Initialize() { log_.Add({{"call", "initialize"}}); }

void GameAnalyticsSimulator::ProgressionEvent(ProgressionStatus status, const std::string& progression) {
    Progression(status, nlohmann::json::array({progression}));
}

void GameAnalyticsSimulator::ProgressionEvent(ProgressionStatus status, const std::string& progression1,
                                              const std::string& progression2) {
    Progression(status, nlohmann::json::array({progression1, progression2}));
}

void GameAnalyticsSimulator::Progression(ProgressionStatus status, nlohmann::json names) {
    log_.Add({{"call", "progression"}, {"status", ToString(status)}, {"progression", std::move(names)}});
}

void GameAnalyticsSimulator::DesignEvent(const std::string& eventId) {
    log_.Add({{"call", "design"}, {"event", eventId}});
}

void GameAnalyticsSimulator::AdEvent(AdAction action, AdType type, const std::string& network,
                                     const std::string& placement) {
    log_.Add({{"call", "ad"},
              {"action", ToString(action)},
              {"adType", ToString(type)},
              {"network", network},
              {"placement", placement}});
}

std::string GameAnalyticsSimulator::GetRemoteValue(const std::string& key, const std::string& fallback) const {
    // Tested before the lookup, so the call throws even for a key that has a value, and the
    // fallback is not used.
    if (Settings::Get<bool>("analytics.remoteValuesFail", false))
        throw std::runtime_error("game-analytics remote values are not available");
    const nlohmann::json* values = Settings::Find("analytics.remoteValues");
    // A missing setting, one that is not an object, and an absent key all give the fallback. The
    // key test also protects the lookup below, since operator[] on a const JSON object requires
    // the key to exist.
    if (!values || !values->is_object() || !values->contains(key)) return fallback;
    const nlohmann::json& value = (*values)[key];
    // Texts are taken directly because dump would put quotes around them. Other values become
    // their JSON text: 3 gives "3", true gives "true", and a null gives "null" rather than the
    // fallback.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace platform
