/*
 * Fans one ad event out to three analytics services and the transcript log; the two public methods
 * differ only in the event prefix, ad type and type name they pass to the shared Report.
 */
#include "services/AdReports.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "services/AppmetricaAnalytics.h"
#include "services/firebasecall.h"

namespace game {
namespace {

void Report(const std::string& eventPrefix, platform::AdType type, const char* typeName,
            const std::string& networkLabel, const std::string& placement) {
    // The placement becomes part of the event name, so "shop" gives inter_shop or rewarded_shop.
    // Without an instance this one is skipped and the others still go out.
    if (firebasecall::Instance) firebasecall::Instance->Event(eventPrefix + placement);
    platform::Services::gameAnalytics().AdEvent(platform::AdAction::Show, type, networkLabel, placement);
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, {networkLabel, typeName, placement});
    platform::Log::Transcript(std::string(typeName) + " ad (" + networkLabel + "): " + placement);
}

}  // namespace

void AdReports::InterstitialShown(const std::string& networkLabel, const std::string& placement) {
    Report("inter_", platform::AdType::Interstitial, "interstitial", networkLabel, placement);
}

void AdReports::RewardPaid(const std::string& networkLabel, const std::string& placement) {
    Report("rewarded_", platform::AdType::RewardedVideo, "rewarded", networkLabel, placement);
}

}  // namespace game
