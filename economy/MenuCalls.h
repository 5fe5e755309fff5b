#pragma once
// The small calls every menu screen makes: a named clip of the sound service once on its
// effects source, a haptic pattern of the vibration service, and asking for a rewarded
// video with its reward code. Each is skipped while its service is absent.
#include "shell/RewardCode.h"
#include "shell/SoundManager.h"

#include <string>

namespace game {

using SoundClip = SoundManager::Clip SoundManager::*;

void PlayMenuClip(SoundClip clip);
void StopMenuClips();
// The vibration service's success, failure or plain vibration.
enum class MenuHaptic { Success, Failure, Vibrate };
void MenuVibrate(MenuHaptic haptic);
// Stores the code for the reward dispatcher and asks the ads facade for a video.
void AskVideo(RewardCode code, const std::string& placement);

}  // namespace game
