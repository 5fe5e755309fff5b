// The level controller's power operations: the try-power offers, their videos and the
// grant of a power, whose show the character's power component plays.
#include "core/IKControll.h"
#include "core/PowerShow.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"
#include "shell/RewardCode.h"
#include "shell/Shown.h"

namespace game {

namespace {

constexpr int kPowerActive = 5;

void AskForVideo(int code, const char* placement) {
    Data_Corvane::WatchVideoIndex = code;
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowRewarded(placement);
}

PowerShow* Powers(const IKControll& game) { return dynamic_cast<PowerShow*>(game.playerPowers.get()); }

}  // namespace

// The countdown panel starts the gloves' video by itself; the game waits behind it.
void IKControll::OfferTryPower() {
    Show(TryPower, false);
    platform::Time::timeScale = 0.0f;
    Show(TryPowerTimer, true);
}

void IKControll::WatchVideoTryPower(int adNum) { AskForVideo(adNum, "use_power"); }

void IKControll::GivePower() {
    Show(TryPower, false);  // no further offer while a power is on
    Show(TryPowerPanel, false);
    Show(TryPowerPanelRingFight, false);
    platform::Time::timeScale = 1.0f;
    Data_Corvane::power = kPowerActive;
    if (PowerShow* powers = Powers(*this)) powers->ShowPowerAnim();
}

void IKControll::ShowTryPowerRingFight() { Show(TryPowerPanelRingFight, true); }

void IKControll::WatchVideoTryPowerRingFight() {
    AskForVideo(int(RewardCode::RingFightPower), "use_power_ringfight");
    StartCoroutine(HoldFightBehindVideo());
}

// The fight goes on behind the offer, but not behind its full-screen video: it waits
// until the video is over (a granted power lets it go on at once).
platform::Sequence IKControll::HoldFightBehindVideo() {
    platform::Time::timeScale = 0.0f;
    co_await WaitOutVideo();
    platform::Time::timeScale = 1.0f;
}

platform::Sequence IKControll::WaitOutVideo() {
    const auto showing = [] { return platform::Services::adOverlay().showing(); };
    // The video may take a moment to come (or not come at all: nothing to wait for then).
    for (float waited = 0.0f; !showing() && waited < kVideoArrival; waited += kVideoPoll)
        co_await platform::WaitForSecondsRealtime(kVideoPoll);
    co_await platform::WaitWhile(showing);
}

void IKControll::GivePowerRingFight() {
    Show(TryPowerPanelRingFight, false);
    platform::Time::timeScale = 1.0f;
    Data_Corvane::power = kPowerActive;
    if (PowerShow* powers = Powers(*this)) powers->ShowPowerAnimRingFight();
}

}  // namespace game
