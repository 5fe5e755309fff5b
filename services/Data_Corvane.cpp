/*
 * Pays the reward chosen by WatchVideoIndex, records the purchase that removes ads, and sends
 * level events. The methods apart from Awake need no instance, since what they share is static.
 */
#include "services/Data_Corvane.h"

#include "shell/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/ProgressStore.h"
#include "platform/services/Services.h"
#include "services/AdsManager.h"
#include "services/AppmetricaAnalytics.h"
#include "services/RewardActions.h"

#include <fmt/format.h>

namespace game {

void Data_Corvane::Awake() { instance = this; }

void Data_Corvane::GiveReward() {
    // Copied before paying, so the transcript names the paid code even if the action changes
    // WatchVideoIndex.
    int code = WatchVideoIndex;
    RewardActions::Pay(code);
    platform::Log::Transcript(fmt::format("reward paid: code {}", code));
    platform::Device::toast().Show(kRewardToast);
}

void Data_Corvane::RemoveAdsPurchased() {
    keys::RemoveAds.Set(1);
    // A failed save is only logged; the banner is still removed.
    if (!platform::ProgressStore::Flush()) platform::Log::Error("Remove-Ads: the progress store could not be saved");
    if (AdsManager::Instance) AdsManager::Instance->DestroyBanner();
    platform::Log::Dev("Remove-Ads Purchased");
}

void Data_Corvane::FormatEvents(const std::vector<std::string>& data, std::string& apJson) {
    apJson = AppmetricaAnalytics::GetJsonFromParams(data);
}

void Data_Corvane::ReportCustomEvent(const std::vector<std::string>& data) {
    if (data.empty()) return;
    std::string json;
    FormatEvents(data, json);
    platform::Services::customEvents().ReportEvent("Game_Level", json);
}

}  // namespace game
