#pragma once
#include "platform/services/AnalyticsLog.h"
#include "platform/services/GameAnalytics.h"

namespace platform {

// Records every call under "game-analytics". Remote values come from the object in
// "analytics.remoteValues" (key -> text; other JSON values are read as their JSON
// text); "analytics.remoteValuesFail" true makes reading them throw.
class GameAnalyticsSimulator : public GameAnalytics {
public:
    void Initialize() override;
    void ProgressionEvent(ProgressionStatus status, const std::string& progression) override;
    void ProgressionEvent(ProgressionStatus status, const std::string& progression1,
                          const std::string& progression2) override;
    void DesignEvent(const std::string& eventId) override;
    void AdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement) override;
    std::string GetRemoteValue(const std::string& key, const std::string& fallback) const override;
    std::vector<nlohmann::json> records() const override { return log_.records(); }

private:
    void Progression(ProgressionStatus status, nlohmann::json names);

    AnalyticsLog log_{"game-analytics"};
};

}  // namespace platform
