/*
 * Styles the daily-reward panel from the state of the reward calendar and pays the coins for a
 * collected day. ApplyUiStyling is the central refresh: it sets the button, countdown, overlays
 * and picture, and rewires the active day's collect events. A plain collect pays through Reward1X.
 * A doubled one goes through VideoDailyReward, which notes the day in dayno, and is paid by
 * Reward2X, which reads that day back. Days count from 1, while the tables behind them count from
 * 0.
 */
#include "economy/DailyRewardStyling.h"

#include "economy/MenuCalls.h"
#include "economy/Wallet.h"
#include "shell/Shown.h"
#include "platform/device/DailyRewardCalendar.h"
#include "platform/scene/GameObject.h"

#include <array>

namespace game {
namespace {

using platform::DailyRewardCalendar;
using platform::DailyRewardDay;
using platform::DailyRewardStatus;

// Day 5 pays nothing.
constexpr std::array<int, 7> kReward1X{100, 200, 500, 1000, 0, 1200, 2000};

}  // namespace

std::optional<int> DailyRewardStyling::Amount(int day, bool doubled) {
    // Day 3 gives 500, or 1000 doubled; day 5 and any day outside 1 to 7 give no amount, which Pay
    // treats as nothing to do.
    if (day < 1 || day > int(kReward1X.size()) || kReward1X[size_t(day - 1)] == 0) return std::nullopt;
    return kReward1X[size_t(day - 1)] * (doubled ? 2 : 1);
}

void DailyRewardStyling::Awake() { instance = this; }

void DailyRewardStyling::OnEnable() { ApplyUiStyling(); }

void DailyRewardStyling::Start() {
    // Comes before the first-time check, so the countdown is connected even when the rest of Start
    // is skipped.
    ShowCountdown();
    if (!loading1stTime) return;
    loading1stTime = false;
    ShowDailyReward();
    ApplyUiStyling();
    if (DailyRewardCalendar* calendar = DailyRewardCalendar::instance()) {
        calendar->onRewardAvailable.Add(this, &DailyRewardStyling::OnRewardAvailable);
        // Remembered so that OnDestroy removes only a listener that is still attached.
        subscribed_ = true;
    }
}

void DailyRewardStyling::OnDestroy() {
    DailyRewardCalendar* calendar = DailyRewardCalendar::instance();
    if (!calendar) return;
    if (subscribed_) calendar->onRewardAvailable.Remove(this, &DailyRewardStyling::OnRewardAvailable);
    if (timerToken_) calendar->onTimerText.RemoveListener(timerToken_);
}

// The service's countdown text goes to the timer label.
void DailyRewardStyling::ShowCountdown() {
    DailyRewardCalendar* calendar = DailyRewardCalendar::instance();
    // A token already held means the listener is attached, so a repeated call adds no second one.
    if (!calendar || timerToken_) return;
    platform::Ref<DailyRewardStyling> self = this;
    timerToken_ = calendar->onTimerText.AddListener([self](const platform::MethodArg& value) {
        const std::string* text = std::get_if<std::string>(&value);
        if (!self || !text || !self->timerTxtObj) return;
        if (auto* label = self->timerTxtObj->GetComponentInChildren<platform::Text>(true)) label->text = *text;
    });
}

void DailyRewardStyling::ShowDailyReward() {
    const DailyRewardCalendar* calendar = DailyRewardCalendar::instance();
    if (calendar && calendar->IsRewardAvailable()) Show(uiPanel, true);
}

void DailyRewardStyling::OnRewardAvailable(DailyRewardDay& day) {
    // The calendar's day 1 is entry 0 of the styles.
    ApplyPanelStyles(day.day - 1);
    ApplyUiStyling();
    if (DailyRewardCalendar* calendar = DailyRewardCalendar::instance())
        calendar->onRewardAvailable.Remove(this, &DailyRewardStyling::OnRewardAvailable);
    // The announcement is handled once: the listener has just been removed, and OnDestroy need not
    // do it again.
    subscribed_ = false;
}

void DailyRewardStyling::ApplyUiStyling() {
    DailyRewardCalendar* calendar = DailyRewardCalendar::instance();
    if (!calendar) return;
    const bool available = calendar->IsRewardAvailable();
    // The claim button and the countdown are alternatives: exactly one of them is switched on, if
    // both are assigned.
    if (claimBtn) claimBtn->gameObject().SetActive(available);
    Show(timerTxtObj, !available);
    calendar->ForEachDay([](DailyRewardDay& day) {
        if (platform::Transform* overlay = day.transform().Find(OVER_LAY))
            overlay->gameObject().SetActive(day.status() != DailyRewardStatus::Available);
    });
    // The due day's picture, also when its announcement came before this panel listened.
    ApplyPanelStyles(calendar->activeDayNumber() - 1);
    AddListners();
}

void DailyRewardStyling::ApplyPanelStyles(int dayIdx) {
    // Without a style for the day, the current picture and text stay.
    if (dayIdx < 0 || size_t(dayIdx) >= panelStyles.size()) return;
    if (rewardImgHolder) rewardImgHolder->sprite = panelStyles[size_t(dayIdx)].rewardSprite;
    if (rewardTxtHolder) rewardTxtHolder->text = panelStyles[size_t(dayIdx)].text;
}

void DailyRewardStyling::AddListners() {
    DailyRewardCalendar* calendar = DailyRewardCalendar::instance();
    if (!calendar || !calendar->IsRewardAvailable()) return;
    DailyRewardDay* active = calendar->activeDay();
    if (!active) return;
    // Copied into the listeners by value, so they pay for the day they were attached to even if
    // the active day changes.
    const int day = active->day;
    platform::Ref<DailyRewardStyling> self = this;
    // This runs again on every refresh; without clearing the events first, one collect would pay
    // once per refresh. It also drops listeners that others attached to these two events.
    active->onCollect.RemoveAllListeners();
    active->onDoubleCollect.RemoveAllListeners();
    active->onCollect.AddListener([self, day] {
        if (self) self->Reward1X(day);
    });
    // The day's own double button claims before the video: its reward is kept for the video.
    active->onDoubleCollect.AddListener([self, day] {
        claimedByDouble = day;
        if (self) self->VideoDailyReward(day);
    });
}

void DailyRewardStyling::Reward1X(int day) {
    if (dayno == day) dayno = -1;  // the day is taken: a doubling video still out pays nothing
    // Pays without calling Claim, unlike Reward2X, because it answers the day's own collect event.
    Pay(day, false);
    ApplyUiStyling();
}

void DailyRewardStyling::VideoDailyReward(int day) {
    // Noted before the video is requested, since Reward2X takes no argument and finds its day
    // here.
    dayno = day;
    AskVideo(RewardCode::DoubleDailyReward, "double_daily_reward");
}

void DailyRewardStyling::DoubleCollectDue() {
    const DailyRewardCalendar* calendar = DailyRewardCalendar::instance();
    // Leaves claimedByDouble alone, so for this route Reward2X has to claim the day itself.
    if (calendar && calendar->IsRewardAvailable()) VideoDailyReward(calendar->activeDayNumber());
}

void DailyRewardStyling::Reward2X() {
    const int day = dayno;
    const bool claimedForVideo = claimedByDouble == day;
    // Both notes are copied and cleared before any return, so a second call without a new request
    // finds day -1 and pays nothing.
    dayno = -1;
    claimedByDouble = -1;
    DailyRewardCalendar* calendar = DailyRewardCalendar::instance();
    // Also covers the case where both notes were -1 and therefore matched each other above.
    if (day < 1 || !calendar) return;
    // Taken now, or already taken by the day's own double button that asked for this video.
    const bool due = claimedForVideo || calendar->Claim(day);
    // A day that was neither claimed for this video nor claimable now is not paid.
    if (!due) return;
    Pay(day, true);
    // The panel may be gone by the time the video ends; the payment above does not depend on it.
    if (DailyRewardStyling* panel = instance.get()) panel->ApplyUiStyling();
}

void DailyRewardStyling::Pay(int day, bool doubled) {
    const std::optional<int> amount = Amount(day, doubled);
    if (!amount) return;
    // Only the display needs the panel; the wallet is credited either way.
    if (DailyRewardStyling* panel = instance.get()) Show(panel->cashPanel, true);
    Wallet::Add(*amount);
}

}  // namespace game
