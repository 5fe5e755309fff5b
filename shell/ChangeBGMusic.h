#pragma once
// Swaps the background music while its screen is shown: on enable the sound
// service's music source plays `bgMusic` (at `volume` when music is on, silent
// otherwise); on disable the clip and volume it replaced come back.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/MonoBehaviour.h"

#include <memory>

namespace game {

class ChangeBGMusic : public platform::MonoBehaviour {
public:
    float volume = 1.0f;
    std::shared_ptr<platform::AudioClip> bgMusic;

    // What this screen replaced.
    float LastVolume = 1.0f;
    std::shared_ptr<platform::AudioClip> LastClip;

    void OnEnable() override;
    void OnDisable() override;

private:
    static platform::AudioSource* MusicSource();
    // Only music this screen replaced is given back.
    bool replaced_ = false;
};

}  // namespace game
