/*
 * Runs the offer from showing to video request. EnableMe activates the panel and stores the chosen
 * power with its reward code; the get button then passes both on, the code through Data_Corvane
 * and the name through the ad placement. Pausing hangs on OnEnable and OnDisable, so closing the
 * panel by any route resumes the game.
 */
#include "hurdles/TryNewPowerPanel.h"

#include "core/IKControll.h"
#include "hurdles/HurdleSteps.h"
#include "platform/core/Log.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"
#include "shell/Shown.h"

#include <string>

namespace game {

void TryNewPowerPanel::OnEnable() { PauseGame(true); }

void TryNewPowerPanel::OnDisable() { PauseGame(false); }

void TryNewPowerPanel::PauseGame(bool paused) {
    IKControll* game = hurdle::Game();
    if (!game) return;
    Show(game->GameplayCanvas, !paused);
    game->SetGameTime(paused ? 0 : 1);
}

void TryNewPowerPanel::EnableMe(PowerType powerUp) {
    gameObject().SetActive(true);
    DeactivateAllObj();
    // All pictures were hidden beforehand in a separate pass, so an object listed under two powers
    // still ends up shown.
    SetTypesWRTPowerUPs(powerUp);
    for (const UiToActivate& ui : AllUi)
        if (ui.powerType == powerUp)
            for (const auto& object : ui.objects) Show(object, true);
}

void TryNewPowerPanel::DeactivateAllObj() {
    for (const UiToActivate& ui : AllUi)
        for (const auto& object : ui.objects) Show(object, false);
}

void TryNewPowerPanel::SetTypesWRTPowerUPs(PowerType powerType) {
    localPowerType = powerType;
    adNum = PowerRewardCode(powerType);
}

void TryNewPowerPanel::OnPressingGetPowerUp() {
    // The code is stored before the ad is requested, so it is in place when the video's reward is
    // handled.
    Data_Corvane::WatchVideoIndex = adNum;
    const std::string placement = "use_power" + std::string(PowerName(localPowerType));
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowRewarded(placement);
    platform::Log::Dev(placement);
}

void TryNewPowerPanel::GiveTreasue() {
    gameObject().SetActive(false);
    SetTypesWRTPowerUPs(PowerType::TreasureBox);
    OnPressingGetPowerUp();
}

void TryNewPowerPanel::OnPressingGolfButton() {
    SetTypesWRTPowerUPs(PowerType::GolfStick1);
    OnPressingGetPowerUp();
}

}  // namespace game
