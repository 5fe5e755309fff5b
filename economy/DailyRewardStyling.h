#pragma once
// The game's layer over the seven-day calendar service: at the first start of a run it
// opens the daily-reward panel when a day is due, shows the due day's picture and caption,
// the claim button while a day is due and the service's countdown otherwise, covers the
// days that cannot be collected, and pays the coins of a collected day through the wallet
// (double after a rewarded video). The doubled claim takes the day only when the video
// has paid, so a video not watched leaves the day to collect; a late video pays once, and
// only while its day is still due.
#include "platform/core/RunLocal.h"
#include "platform/scene/Event.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DailyRewardDay;
}

namespace game {

struct DailyRewardMetaData {
    std::string text;
    std::shared_ptr<platform::Sprite> rewardSprite;
};

class DailyRewardStyling : public platform::MonoBehaviour {
public:
    static constexpr const char* OVER_LAY = "Overlay";

    static inline platform::RunLocal<platform::Ref<DailyRewardStyling>> instance;
    static inline platform::RunLocal<bool> loading1stTime{true};
    // The day whose doubled reward is being watched for (-1: none).
    static inline platform::RunLocal<int> dayno{-1};
    // The day a day button's double collect took before its video (-1: none).
    static inline platform::RunLocal<int> claimedByDouble{-1};

    std::vector<DailyRewardMetaData> panelStyles;
    platform::Ref<platform::Image> rewardImgHolder;
    platform::Ref<platform::Text> rewardTxtHolder;
    platform::Ref<platform::Button> claimBtn;
    platform::Ref<platform::GameObject> timerTxtObj;
    platform::Ref<platform::GameObject> uiPanel;
    platform::Ref<platform::GameObject> cashPanel;

    // Coins of a day (1..7) claimed once or doubled; none for a day that pays nothing.
    static std::optional<int> Amount(int day, bool doubled);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void ShowDailyReward();
    void OnRewardAvailable(platform::DailyRewardDay& day);
    void ApplyUiStyling();
    void AddListners();
    void ApplyPanelStyles(int dayIdx);
    void Reward1X(int day);
    void VideoDailyReward(int day);
    // The panel's double button: the video for the day due now.
    void DoubleCollectDue();
    // The reward of the doubling video.
    static void Reward2X();

private:
    static void Pay(int day, bool doubled);
    void ShowCountdown();
    bool subscribed_ = false;
    platform::EventToken timerToken_{};
};

}  // namespace game
