#pragma once
// The fixed labels the analytics reports carry to name the two ad SDKs, their
// networks and the attribution sources. They are settings under "analytics.labels"
// (keys in this folder's README), read at each report.
#include <string>
#include <vector>

namespace game {

struct AnalyticsLabels {
    // Network name of the game-analytics ad events and first element of the "GameData" ad events.
    static std::string FirstNetwork();
    static std::string MediationNetwork();
    // "ad_platform" of the first SDK's revenue events and the prefix of their "ad_format".
    static std::string FirstPlatform();
    // "ad_source" of the first SDK's revenue events.
    static std::string FirstSource();
    // "ad_platform" of the mediation SDK's revenue events.
    static std::string MediationPlatform();
    // Network of the first SDK's custom-event revenue records.
    static std::string FirstRevenueNetwork();
    static std::string FirstAttributionSource();
    static std::string MediationAttributionSource();
    // The first SDK's own networks: mediation impressions they served are not sent as revenue events.
    static std::vector<std::string> ExcludedNetworks();
    // The sign-up method user property of the event-analytics service.
    static std::string SignUpMethod();
};

}  // namespace game
