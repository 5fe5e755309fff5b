/*
 * Looks up each reporting label in the settings and falls back to a built-in default, so reports
 * carry usable names without any configuration. Nothing is cached here: each call reads the
 * settings again.
 */
#include "services/AnalyticsLabels.h"

#include "platform/core/Settings.h"

namespace game {
namespace {

// The key is the part after the shared prefix: "firstNetwork" reads
// "analytics.labels.firstNetwork" and gives "first" when that is not set.
std::string Label(const char* key, const char* fallback) {
    return platform::Settings::GetString(std::string("analytics.labels.") + key, fallback);
}

}  // namespace

std::string AnalyticsLabels::FirstNetwork() { return Label("firstNetwork", "first"); }
std::string AnalyticsLabels::MediationNetwork() { return Label("mediationNetwork", "mediation"); }
std::string AnalyticsLabels::FirstPlatform() { return Label("firstPlatform", "first"); }
std::string AnalyticsLabels::FirstSource() { return Label("firstSource", "first-network"); }
std::string AnalyticsLabels::MediationPlatform() { return Label("mediationPlatform", "mediation"); }
std::string AnalyticsLabels::FirstRevenueNetwork() { return Label("firstRevenueNetwork", "first"); }
std::string AnalyticsLabels::FirstAttributionSource() { return Label("firstAttributionSource", "first"); }
std::string AnalyticsLabels::MediationAttributionSource() { return Label("mediationAttributionSource", "mediation"); }
std::string AnalyticsLabels::SignUpMethod() { return Label("signUpMethod", "device"); }

// A configured list takes the place of both defaults rather than adding to them, so it has to name
// every network to exclude.
std::vector<std::string> AnalyticsLabels::ExcludedNetworks() {
    return platform::Settings::Get<std::vector<std::string>>("analytics.labels.excludedNetworks",
                                                             {"first-network", "first-network-bidding"});
}

}  // namespace game
