/*
 * Keeps the null checks for the sound, vibration and ads services in one place, so callers need
 * none of their own.
 */
#include "economy/MenuCalls.h"

#include "services/AdsManager.h"
#include "services/Data_Corvane.h"
#include "shell/VibrationsManager.h"

namespace game {

// `clip` is a pointer to a member, such as `&SoundManager::buttonClickClip`, read from the
// instance only once that is known to exist.
void PlayMenuClip(SoundClip clip) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayOneShotClip(sound->*clip);
}

void StopMenuClips() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->StopOneShotClip();
}

void MenuVibrate(MenuHaptic haptic) {
    VibrationsManager* v = VibrationsManager::instance.get();
    if (!v) return;
    switch (haptic) {
        case MenuHaptic::Success: v->TriggerSuccess(); break;
        case MenuHaptic::Failure: v->TriggerFailure(); break;
        case MenuHaptic::Vibrate: v->TriggerVibrate(); break;
    }
}

void AskVideo(RewardCode code, const std::string& placement) {
    // Stored before the request, and even when no ads facade exists.
    Data_Corvane::WatchVideoIndex = int(code);
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded(placement);
}

}  // namespace game
