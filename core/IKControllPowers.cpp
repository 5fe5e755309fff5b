// The level controller's power operations: the try-power offers, their videos and the
// grant of a power, whose show the character's power component plays.
#include "core/IKControll.h"
#include "core/PowerShow.h"
#include "platform/core/Time.h"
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

void IKControll::OfferTryPower() {
    if (PowerShow* powers = Powers(*this)) powers->OfferPower();
}

void IKControll::WatchVideoTryPower(int adNum) { AskForVideo(adNum, "use_power"); }

void IKControll::GivePower() {
    Show(TryPowerPanel, false);
    Show(TryPowerPanelRingFight, false);
    platform::Time::timeScale = 1.0f;
    Data_Corvane::power = kPowerActive;
    if (PowerShow* powers = Powers(*this)) powers->ShowPowerAnim();
}

void IKControll::ShowTryPowerRingFight() { Show(TryPowerPanelRingFight, true); }

void IKControll::WatchVideoTryPowerRingFight() {
    AskForVideo(int(RewardCode::RingFightPower), "use_power_ringfight");
}

void IKControll::GivePowerRingFight() {
    Show(TryPowerPanelRingFight, false);
    platform::Time::timeScale = 1.0f;
    Data_Corvane::power = kPowerActive;
    if (PowerShow* powers = Powers(*this)) powers->ShowPowerAnimRingFight();
}

}  // namespace game
