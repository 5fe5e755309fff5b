#include "services/Data_Corvane.h"

#include "shell/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/ProgressStore.h"
#include "platform/services/Services.h"
#include "services/AdsManager.h"
#include "services/AppmetricaAnalytics.h"

#include <fmt/format.h>

#include <map>

namespace game {
namespace {

std::map<int, std::function<void()>>& RewardActions() {
    static std::map<int, std::function<void()>> actions;
    return actions;
}

}  // namespace

void Data_Corvane::Awake() { instance = this; }

void Data_Corvane::SetRewardAction(int code, std::function<void()> action) {
    if (code < kFirstRewardCode || code > kLastRewardCode) {
        platform::Log::Error(fmt::format("Data_Corvane: no reward code {}", code));
        return;
    }
    if (action)
        RewardActions()[code] = std::move(action);
    else
        RewardActions().erase(code);
}

bool Data_Corvane::HasRewardAction(int code) { return RewardActions().count(code) != 0; }

void Data_Corvane::GiveReward() {
    int code = WatchVideoIndex;
    auto it = RewardActions().find(code);
    if (it != RewardActions().end()) {
        std::function<void()> action = it->second;  // the action may change the table
        action();
    }
    platform::Log::Transcript(fmt::format("reward paid: code {}", code));
    platform::Device::toast().Show(kRewardToast);
}

void Data_Corvane::RemoveAdsPurchased() {
    keys::RemoveAds.Set(1);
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
