#include "basketball/GoalTrigger.h"

#include "basketball/BasketBallControl.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "shell/Shown.h"

#include <fmt/format.h>

namespace game {

void GoalTrigger::Start() { GoalNumber = 0; }

void GoalTrigger::OnTriggerEnter(platform::Collider& other) {
    BasketBallControl* control = BasketBallControl::instance.get();
    if (!other.gameObject().CompareTag("Player") || !control) return;
    // One basket per shot. (`win` alone would also refuse the basket of a shot taken in the two
    // seconds it stays set after the ball is back, and let that ball fail the game.)
    if (control->ScoredAttempt() != control->Attempts) {
        GoalNumber = GoalNumber + 1;
        control->win = true;
        control->CountBasket();
    }
    control->lerpSpeed += kSpeedUp;
    if (Goal) Goal->text = fmt::format("Goal:- {}", int(GoalNumber));
    if (control->AudioSource && control->Sounds.size() >= 2) {
        const auto& clip = control->Sounds[size_t(platform::Random::Range(0, 2))];
        if (clip) control->AudioSource->PlayOneShot(clip);
    }
    for (const auto& confetti : ConfettiParticles)
        if (confetti) confetti->Play();
    const int marker = GoalNumber - 1;
    if (marker >= 0 && size_t(marker) < control->attemptBalls.size()) Show(control->attemptBalls[size_t(marker)], true);
    Invoke("CheckLevelComplete", kCheckDelay);
}

void GoalTrigger::CheckLevelComplete() {
    BasketBallControl* control = BasketBallControl::instance.get();
    if (!control) return;
    if (GoalNumber == BasketBallControl::kBasketsToWin)
        control->LevelComplete();
    else
        control->BallResetpos();
}

}  // namespace game
