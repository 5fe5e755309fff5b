/*
 * Mutes through the volume without stopping the source, so turning the music back on needs no
 * restart of the clip.
 */
#include "shell/BgMusic.h"

#include "shell/StoreKeys.h"
#include "platform/device/ProgressStore.h"

namespace game {

void BgMusic::Awake() {
    ComponentSingleton<BgMusic>::Awake();
    audioSource = GetComponent<platform::AudioSource>();
}

void BgMusic::LateUpdate() {
    if (!audioSource) return;
    bool musicOn = keys::MusicState.Get() == 1;
    audioSource->volume = musicOn ? 1.0f : 0.0f;
}

}  // namespace game
