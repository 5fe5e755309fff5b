#pragma once
// What both ad adapters report when an interstitial is shown and when a rewarded
// video's reward is paid: the event-analytics event, the game-analytics ad event and
// the "GameData" custom event, each with the adapter's network label and the placement.
#include <string>

namespace game {

struct AdReports {
    static void InterstitialShown(const std::string& networkLabel, const std::string& placement);
    static void RewardPaid(const std::string& networkLabel, const std::string& placement);
};

}  // namespace game
