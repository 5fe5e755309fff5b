#pragma once
// The ball games' sound player: one clip per `SoundName`, loaded on creation from the
// sounds folder under the name's own text ("sounds/FootBallHitSound"), played once
// on the component's own audio source. A missing clip plays nothing.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "shell/ComponentSingleton.h"

#include <map>
#include <memory>
#include <string_view>

namespace game {

class AudioManager : public ComponentSingleton<AudioManager> {
public:
    enum class SoundName { FootBallHitSound = 0, FootBallCrowdSound = 1, AwwSound = 2, ShortWin = 3, GameEndMusic = 4 };
    static constexpr const char* kFolder = "sounds/";

    std::map<SoundName, std::shared_ptr<platform::AudioClip>> audios;
    platform::Ref<platform::AudioSource> audioSource;

    void Awake() override;
    void PlayOneShot(SoundName name);

    static std::string_view NameOf(SoundName name);
};

}  // namespace game
