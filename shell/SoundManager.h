#pragma once
// The single persistent sound service: the named effect clips gameplay plays once on
// the shared effects source, the background-music source, and the per-action and
// jump clips of the character. The first instance of a run wins; later ones remove
// their own object.
#include "shell/CharacterGenderType.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"

#include <memory>
#include <vector>

namespace game {

class SoundManager : public platform::MonoBehaviour {
public:
    using Clip = std::shared_ptr<platform::AudioClip>;

    static inline platform::RunLocal<platform::Ref<SoundManager>> instance;

    platform::Ref<platform::AudioSource> bgAudioSource;
    platform::Ref<platform::AudioSource> soundsAudioSource;
    platform::Ref<platform::AudioSource> crashAudioSource;

    Clip buttonClickClip, coinPopClip, coinPickClip, startPopClip, Checkpoint, explosionClip, purchaseClip,
        levelCompleteClip, levelFailClip, coinsCounting, crowdWinSound, crowdLossSound, AchievementClaim,
        FlyModeOn, Duck, Spin, Jackpot, FrypanImapct, giftBoxIsComing, GearChange, bonusSound, LevelWinSound,
        clapSound, glassBreakSound, ballRoll, ballStrike, tapeRewind;

    // One clip per character action index.
    std::vector<Clip> m_ActionAudios;
    std::vector<Clip> maleJumpClips;
    std::vector<Clip> femaleJumpClips;
    Clip golfHit;
    Clip fightVOSound;

    int bgIndex = 0;
    Clip mainMenuBg;
    float mainMenuBgVolume = 1.0f;

    void Awake() override;

    // Plays the clip once on the effects source, over whatever it already plays.
    void PlayOneShotClip(Clip clip);
    // Cuts every effect playing on the shared effects source.
    void StopOneShotClip();
    void PlayClip(platform::Ref<platform::AudioSource> source);
    void StopClip(platform::Ref<platform::AudioSource> source);
    void SetSoundFx(float volume);

    // The clip of an action; an action clip named like a jump is replaced by a random
    // jump shout of the gender. Null for an index outside the list.
    Clip GetActionAudioClip(int idx, CharacterGenderType gender) const;
    // A uniformly random jump shout: male clips for Male, female clips otherwise.
    Clip GetRandomJumpClip(CharacterGenderType gender) const;
};

}  // namespace game
