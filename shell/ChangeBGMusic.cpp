/*
 * Borrows the sound manager's music source: enabling saves its clip and volume before overwriting
 * them, and disabling puts them back. The replaced_ flag pairs the two, so a disable without an
 * earlier swap changes nothing.
 */
#include "shell/ChangeBGMusic.h"

#include "shell/SoundManager.h"
#include "shell/StoreKeys.h"
#include "platform/device/ProgressStore.h"

namespace game {

platform::AudioSource* ChangeBGMusic::MusicSource() {
    return SoundManager::instance ? SoundManager::instance->bgAudioSource.get() : nullptr;
}

void ChangeBGMusic::OnEnable() {
    platform::AudioSource* music = MusicSource();
    if (!music) return;
    LastClip = music->clip;
    LastVolume = music->volume;
    music->Stop();
    // With music off the volume is left alone, so the new clip starts at the level the source
    // already had.
    if (keys::MusicState.Get() == 1) music->volume = volume;
    music->clip = bgMusic;
    music->Play();
    replaced_ = true;
}

void ChangeBGMusic::OnDisable() {
    platform::AudioSource* music = MusicSource();
    if (!music || !replaced_) return;
    replaced_ = false;
    music->Stop();
    music->volume = LastVolume;
    music->clip = LastClip;
    music->Play();
}

}  // namespace game
