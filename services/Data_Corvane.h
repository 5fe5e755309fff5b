#pragma once
// The rewarded-video reward dispatcher and a few values shared by gameplay. A screen
// stores its reward code in WatchVideoIndex and asks the ads facade for a rewarded
// video; when an ad adapter learns the reward was earned it calls GiveReward() on its
// next frame step, which runs the action registered for the code (RewardActions) and
// shows the toast "Reward Recieved".
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"
#include "shell/RewardCode.h"

#include <string>
#include <vector>

namespace game {

class Data_Corvane : public platform::MonoBehaviour {
public:
    static constexpr const char* kRewardToast = "Reward Recieved";

    static inline platform::RunLocal<platform::Ref<Data_Corvane>> instance;
    // The RewardCode (as its value) of the pending rewarded video; kept after the reward is paid.
    static inline platform::RunLocal<int> WatchVideoIndex{0};
    // 1 = no power; 5 = a power granted by a rewarded video.
    static inline platform::RunLocal<int> power{1};
    // Prop index of a special stick granted by a video, -1 = none.
    static inline platform::RunLocal<int> usingSpecialStick{-1};
    // Seconds; the timed interstitial arms the facade's timer with three times this.
    static inline platform::RunLocal<float> Adfrequancy{12.0f};
    // The A/B-test variant of interstitial timing.
    static inline platform::RunLocal<int> timeInterstitial{0};

    void Awake() override;

    // Pays the reward of WatchVideoIndex (a code without an action is reported and pays
    // nothing) and shows the toast.
    static void GiveReward();
    void RewardedAdWatched() { GiveReward(); }

    // Switches ads off for good ("RemoveAds" = 1, saved) and removes the banner.
    static void RemoveAdsPurchased();

    // The custom JSON event "Game_Level": (Level_5, Start) gives {"Level_5":"Start"}.
    static void FormatEvents(const std::vector<std::string>& data, std::string& apJson);
    // Sends FormatEvents(data) as "Game_Level"; nothing for empty data.
    static void ReportCustomEvent(const std::vector<std::string>& data);
};

}  // namespace game
