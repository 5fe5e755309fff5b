#pragma once
// The ad-revenue reports of both ad SDKs to the event-analytics and attribution
// services (the custom-event records go through AppmetricaAnalytics). The newest
// instance replaces an earlier one, so it receives the revenue callbacks.
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/services/AdTypes.h"
#include "services/AppmetricaAnalytics.h"

#include <string>

namespace game {

class AnalyticsManager : public platform::MonoBehaviour {
public:
    static inline platform::RunLocal<platform::Ref<AnalyticsManager>> instance;

    void Awake() override;

    // A paid impression of the first SDK; adType is "banner", "interstitial", "rewarded",
    // "mrec_banner", "collapsiblebanner" or "appOpen".
    void Revenue_ReportAdmob(const platform::AdValue& value, const std::string& adType);
    // Paid impressions of the mediation SDK.
    void Revenue_ReportMaxBanner(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void Revenue_ReportMaxInterstitial(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void Revenue_ReportMaxRewarded(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void Revenue_ReportMaxMRec(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void Revenue_ReportMaxAppOpen(const std::string& adUnitId, const platform::AdInfo& adInfo);

private:
    void ReportMax(const std::string& adUnitId, const platform::AdInfo& adInfo, AppmetricaAnalytics::AdFormat format);
};

}  // namespace game
