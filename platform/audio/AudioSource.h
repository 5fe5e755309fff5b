#pragma once
#include "platform/audio/AudioBackend.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace platform {

// A sound emitter on a scene object. Play() sounds `clip` (the source's main voice,
// the one isPlaying and time report); PlayOneShot() adds overlapping fire-and-forget
// voices. Playheads advance with the real frame time (sounds go on while the game is
// paused by the time scale); a voice ends after its clip's length divided by the pitch
// unless it loops. Changes to volume, pitch, mute and loop reach the voices at the
// start of the next frame. Hiding or disabling the source stops everything it plays.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    bool playOnAwake = true;

    // Starts `clip` from the beginning (replacing the main voice).
    void Play();
    // Stops the main voice and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `shot` once over whatever the source plays; its volume is scaled by volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale);
    void PlayOneShot(std::shared_ptr<AudioClip> shot) { PlayOneShot(std::move(shot), 1.0f); }
    bool isPlaying() const { return main_ && !paused_; }
    // Seconds into the main voice's clip (0 when nothing plays).
    float time() const { return main_ ? main_->time : 0.0f; }

    void OnEnable() override;
    void OnDisable() override;

    // Applies changed settings and moves the playheads (the audio system calls it once a frame).
    void Advance(float seconds);

private:
    struct Voice {
        int id = 0;
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        bool oneShot = false;
        float time = 0.0f;
        VoiceSettings applied;
    };

    VoiceSettings SettingsFor(const Voice& voice) const;
    Voice StartVoice(std::shared_ptr<AudioClip> sound, float volumeScale, bool oneShot) const;
    void Sync(Voice& voice) const;
    bool AdvanceVoice(Voice& voice, float seconds) const;

    std::optional<Voice> main_;
    bool paused_ = false;
    std::vector<Voice> oneShots_;
};

}  // namespace platform
