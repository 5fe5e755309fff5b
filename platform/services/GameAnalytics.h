#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

// The game-analytics service: progression events (one or two names), design
// events, ad events, and remote values by key.
class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression1,
                                  const std::string& progression2) = 0;
    virtual void DesignEvent(const std::string& eventId) = 0;
    virtual void AdEvent(AdAction action, AdType type, const std::string& network,
                         const std::string& placement) = 0;
    // The remote value of key, or fallback when the service has none. Throws
    // std::runtime_error when the values cannot be read.
    virtual std::string GetRemoteValue(const std::string& key, const std::string& fallback) const = 0;
    virtual std::vector<nlohmann::json> records() const = 0;
};

const char* ToString(ProgressionStatus status);
const char* ToString(AdAction action);
const char* ToString(AdType type);

}  // namespace platform
