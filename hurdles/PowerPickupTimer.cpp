#include "hurdles/PowerPickupTimer.h"

#include "core/IKControll.h"
#include "hurdles/HurdleSteps.h"
#include "platform/core/Time.h"
#include "shell/RewardCode.h"
#include "shell/Shown.h"

namespace game {

void PowerPickupTimer::OnEnable() {
    if (timerPower) StopCoroutine(timerPower);
    timerPower = StartCoroutine(CountDown());
}

platform::Sequence PowerPickupTimer::CountDown() {
    float load = 0.0f;
    do {
        load += kStep;
        if (timerFill) timerFill->SetFillAmount(load);
        co_await platform::WaitForSecondsRealtime(kStepTime);
    } while (load < kFull);
    if (timerFill) timerFill->SetFillAmount(1.0f);
    IKControll* game = hurdle::Game();
    if (!game) co_return;
    game->WatchVideoTryPower(int(RewardCode::GlovesPower));
    // The game stands still behind the full-screen video; it goes on when the video is over.
    co_await IKControll::WaitOutVideo();
    platform::Time::timeScale = 1.0f;
    Show(game->TryPowerTimer, false);
}

}  // namespace game
