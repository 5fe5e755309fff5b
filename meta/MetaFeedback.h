#pragma once
// The ball games' small feedback steps through the persistent services, each skipped
// when its service is absent: an effect clip of the sound manager played once, a
// haptic pattern, the background music's pitch.
#include "shell/SoundManager.h"
#include "shell/VibrationsManager.h"

namespace game {

inline void PlaySound(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayOneShotClip(sounds->*clip);
}

inline void Haptic(void (VibrationsManager::*pattern)()) {
    if (VibrationsManager* vibrations = VibrationsManager::instance.get()) (vibrations->*pattern)();
}

inline void SetMusicPitch(float pitch) {
    SoundManager* sounds = SoundManager::instance.get();
    if (sounds && sounds->bgAudioSource) sounds->bgAudioSource->pitch = pitch;
}

}  // namespace game
