/*
 * Tracks the voices of one source and tells the backend what to do with them. StartVoice creates a
 * voice and records the settings sent; each Advance then syncs changed settings, moves the
 * playhead and reports voices that ended. The playhead here, not the backend, decides when a voice
 * is over. Enabling adds the source to the audio system, which drives Advance, and disabling takes
 * it out.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Dev("audio: cannot play a disabled audio source on \"" + gameObject().name + "\"");
        return;
    }
    // The old voice is cut even when clip is null, so Play without a clip leaves the main voice
    // silent. One-shots play on.
    if (main_) AudioSystem::Backend().Stop(main_->id);
    main_.reset();
    paused_ = false;
    if (clip) main_ = StartVoice(clip, 1.0f, false);
}

void AudioSource::Stop() {
    if (main_) AudioSystem::Backend().Stop(main_->id);
    for (const Voice& shot : oneShots_) AudioSystem::Backend().Stop(shot.id);
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    // Syncing here makes the pause heard at once instead of at the next Advance. One-shots are not
    // paused, as SettingsFor reports paused for the main voice alone.
    if (main_) Sync(*main_);
}

void AudioSource::UnPause() {
    paused_ = false;
    if (main_) Sync(*main_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!shot) {
        Log::Dev("audio: PlayOneShot without a clip on \"" + gameObject().name + "\"");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Dev("audio: cannot play a disabled audio source on \"" + gameObject().name + "\"");
        return;
    }
    oneShots_.push_back(StartVoice(std::move(shot), volumeScale, true));
}

void AudioSource::OnEnable() {
    AudioSystem::Add(*this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Stopping comes with removal because a removed source is no longer advanced, so its voices
    // would not reach their end.
    Stop();
    AudioSystem::Remove(*this);
}

void AudioSource::Advance(float seconds) {
    if (main_ && !AdvanceVoice(*main_, seconds)) {
        // Finished rather than Stop, so the backend may let the tail ring out.
        AudioSystem::Backend().Finished(main_->id);
        main_.reset();
    }
    std::erase_if(oneShots_, [&](Voice& shot) {
        if (AdvanceVoice(shot, seconds)) return false;
        AudioSystem::Backend().Finished(shot.id);
        return true;
    });
}

VoiceSettings AudioSource::SettingsFor(const Voice& voice) const {
    const bool main = !voice.oneShot;
    return {mute ? 0.0f : volume * voice.volumeScale * AudioListener::volume, pitch, main && loop,
            main && paused_};
}

AudioSource::Voice AudioSource::StartVoice(std::shared_ptr<AudioClip> sound, float volumeScale, bool oneShot) const {
    Voice voice{AudioSystem::NextVoiceId(), std::move(sound), volumeScale, oneShot};
    voice.applied = SettingsFor(voice);
    AudioSystem::Backend().Start(voice.id, voice.clip, voice.applied);
    return voice;
}

void AudioSource::Sync(Voice& voice) const {
    const VoiceSettings now = SettingsFor(voice);
    if (now == voice.applied) return;
    AudioSystem::Backend().Apply(voice.id, now);
    voice.applied = now;
}

// False once a voice that does not loop has played to its end.
bool AudioSource::AdvanceVoice(Voice& voice, float seconds) const {
    // Syncing first lets a loop switched off since the last frame count now, so the voice ends at
    // this pass's end instead of wrapping.
    Sync(voice);
    if (voice.applied.paused) return true;
    // At pitch 2 a one-second clip ends after half a second. A negative pitch counts as 0 and
    // holds the playhead still.
    voice.time += seconds * std::max(voice.applied.pitch, 0.0f);
    const float length = voice.clip->length();
    if (voice.time < length) return true;
    // An empty clip ends even when looping, which also keeps fmod from dividing by 0.
    if (!voice.applied.loop || length <= 0.0f) return false;
    // Keeps the overshoot so loops stay in time: 1.2 seconds into a 0.5-second clip becomes 0.2.
    voice.time = std::fmod(voice.time, length);
    return true;
}

}  // namespace platform
