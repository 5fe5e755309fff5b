/*
 * Turns a ball landing in the fail zone into a lost game through two delayed steps: OnTriggerEnter
 * notes the attempt, LevelFailEmotes drops the landing if the game is won or that shot scored, and
 * CheckLevelFail opens the panel.
 */
#include "basketball/FailTrigger.h"

#include "basketball/BasketBallControl.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"

namespace game {

void FailTrigger::OnTriggerEnter(platform::Collider& other) {
    const BasketBallControl* control = BasketBallControl::instance.get();
    if (!other.gameObject().CompareTag("Player") || !control) return;
    landedAttempt_ = control->Attempts;
    Invoke("LevelFailEmotes", kEmotesDelay);
}

// A ball that scored may land here later than the basket's reset of `win` allows for:
// the shot that scored never fails.
void FailTrigger::LevelFailEmotes() {
    BasketBallControl* control = BasketBallControl::instance.get();
    if (!control || control->win || control->WinShown()) return;
    // The attempt noted at landing is compared, not the current one, as a new shot may have been
    // taken meanwhile. If shot 2 scored and then landed, both numbers are 2 and nothing fails.
    if (landedAttempt_ != 0 && landedAttempt_ == control->ScoredAttempt()) return;
    if (!control->Sad.empty())
        if (const auto& sad = control->Sad[size_t(platform::Random::Range(0, int(control->Sad.size())))]) sad->Play();
    if (control->AudioSource && control->Sounds.size() > 2 && control->Sounds[2])
        control->AudioSource->PlayOneShot(control->Sounds[2]);
    Invoke("CheckLevelFail", kFailDelay);
}

void FailTrigger::CheckLevelFail() {
    BasketBallControl* control = BasketBallControl::instance.get();
    if (!control) return;
    control->LevelFail();
    if (!control->WinShown()) control->win = false;
}

}  // namespace game
