#pragma once
// A background-music player of its own (on a screen's music object): its source
// follows the music switch every frame.
#include "shell/ComponentSingleton.h"
#include "platform/audio/AudioSource.h"

namespace game {

class BgMusic : public ComponentSingleton<BgMusic> {
public:
    platform::Ref<platform::AudioSource> audioSource;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace game
