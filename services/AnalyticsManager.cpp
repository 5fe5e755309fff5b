/*
 * Reports paid ad impressions from both ad SDKs to the analytics and attribution services. The
 * first SDK's impressions come through Revenue_ReportAdmob; the mediation SDK's come through one
 * method per format, all ending in ReportMax. Both paths use LogImpression for the events and send
 * the revenue to attribution, but ReportMax also writes the AppMetrica record itself and withholds
 * the events for excluded networks.
 */
#include "services/AnalyticsManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Objects.h"
#include "platform/services/Services.h"
#include "services/AnalyticsLabels.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

using Format = AppmetricaAnalytics::AdFormat;
using platform::AnalyticsParameter;

// The same parameters go out under two event names, so summing "value" over both would count the
// revenue of one impression twice.
void LogImpression(const std::vector<AnalyticsParameter>& parameters) {
    platform::EventAnalytics& analytics = platform::Services::eventAnalytics();
    analytics.LogEvent("ad_impression", parameters);
    analytics.LogEvent("paid_ad_impression", parameters);
}

// Exact, case-sensitive match against a list read afresh for each impression.
bool IsExcludedNetwork(const std::string& network) {
    std::vector<std::string> excluded = AnalyticsLabels::ExcludedNetworks();
    return std::find(excluded.begin(), excluded.end(), network) != excluded.end();
}

}  // namespace

void AnalyticsManager::Awake() {
    // The newest instance takes over: an earlier one is destroyed first, and the comparison with
    // this keeps a repeated Awake from destroying the current one.
    if (instance && instance.get() != this) platform::Destroy(instance.get());
    instance = this;
}

void AnalyticsManager::Revenue_ReportAdmob(const platform::AdValue& value, const std::string& adType) {
    double revenue = AppmetricaAnalytics::RevenueOf(value);
    platform::Log::Dev(fmt::format("Ad revenue ({}): {}", adType, revenue));
    // The platform label doubles as the prefix of "ad_format": with the default label, an adType
    // of "banner" is sent as "first_banner".
    std::string adPlatform = AnalyticsLabels::FirstPlatform();
    LogImpression({{"ad_platform", adPlatform},
                   {"ad_source", AnalyticsLabels::FirstSource()},
                   {"ad_format", adPlatform + "_" + adType},
                   {"value", revenue},
                   {"currency", value.currency}});
    platform::Services::attribution().TrackAdRevenue({AnalyticsLabels::FirstAttributionSource(), revenue, "USD"});
}

void AnalyticsManager::ReportMax(const std::string& adUnitId, const platform::AdInfo& adInfo, Format format) {
    AppmetricaAnalytics::ReportRevenue_Applovin(&adInfo, format, "");
    platform::Services::attribution().TrackAdRevenue(
        {AnalyticsLabels::MediationAttributionSource(), adInfo.revenue, "USD", adInfo.network, adUnitId});
    platform::Log::Dev(fmt::format("Ad revenue: unit {}, format {}, network {}, revenue {}", adInfo.unitId,
                                   platform::ToString(adInfo.format), adInfo.network, adInfo.revenue));
    // Placed after the AppMetrica and attribution calls, so an excluded network still reaches both
    // and loses only the two impression events. By default that applies to "first-network" and
    // "first-network-bidding".
    if (IsExcludedNetwork(adInfo.network)) return;
    LogImpression({{"ad_platform", AnalyticsLabels::MediationPlatform()},
                   {"ad_source", adInfo.network},
                   {"ad_unit_name", adUnitId},
                   {"ad_format", platform::ToString(adInfo.format)},
                   {"value", adInfo.revenue},
                   {"currency", "USD"}});
}

// The choice of method sets the format of the AppMetrica record; the "ad_format" event parameter
// comes from info.format instead.
void AnalyticsManager::Revenue_ReportMaxBanner(const std::string& unit, const platform::AdInfo& info) {
    ReportMax(unit, info, Format::Banner);
}
void AnalyticsManager::Revenue_ReportMaxInterstitial(const std::string& unit, const platform::AdInfo& info) {
    ReportMax(unit, info, Format::Interstitial);
}
void AnalyticsManager::Revenue_ReportMaxRewarded(const std::string& unit, const platform::AdInfo& info) {
    ReportMax(unit, info, Format::Rewarded);
}
void AnalyticsManager::Revenue_ReportMaxMRec(const std::string& unit, const platform::AdInfo& info) {
    ReportMax(unit, info, Format::MREC);
}
void AnalyticsManager::Revenue_ReportMaxAppOpen(const std::string& unit, const platform::AdInfo& info) {
    ReportMax(unit, info, Format::AppOpen);
}

}  // namespace game
