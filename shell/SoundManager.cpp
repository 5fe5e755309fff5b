/*
 * Plays effects and picks character clips for the whole run. Awake applies the stored sound and
 * music switches and settles which instance survives; the play and stop methods then act on audio
 * sources, skipping unset ones. Choosing is separate from playing: GetActionAudioClip returns a
 * clip without starting it.
 */
#include "shell/SoundManager.h"

#include "shell/StoreKeys.h"
#include "platform/audio/AudioListener.h"
#include "platform/device/ProgressStore.h"
#include "platform/math/Random.h"
#include "platform/scene/Objects.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

// Only a stored 1 counts as on; 0 and any other number give volume 0.
float SwitchVolume(const StoreKey<int>& key) { return key.Get() == 1 ? 1.0f : 0.0f; }

bool NamesAJump(const SoundManager::Clip& clip) {
    if (!clip) return false;
    std::string name = clip->name;
    // Lower-cases a copy, so "MaleJump2" matches while the clip keeps its name. The unsigned char
    // parameter matters because std::tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name.find("jump") != std::string::npos;
}

}  // namespace

void SoundManager::Awake() {
    // Runs before the duplicate check, so a later instance also re-applies the stored switch to
    // the shared listener volume.
    platform::AudioListener::volume = SwitchVolume(keys::SoundState);
    if (bgAudioSource) {
        bgAudioSource->volume = SwitchVolume(keys::MusicState);
        // The level loader starts the music.
        bgAudioSource->Stop();
    }
    if (instance) {
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(&gameObject());
}

void SoundManager::PlayOneShotClip(Clip clip) {
    if (soundsAudioSource && clip) soundsAudioSource->PlayOneShot(std::move(clip));
}

void SoundManager::StopOneShotClip() {
    if (soundsAudioSource) soundsAudioSource->Stop();
}

void SoundManager::PlayClip(platform::Ref<platform::AudioSource> source) {
    if (source) source->Play();
}

void SoundManager::StopClip(platform::Ref<platform::AudioSource> source) {
    if (source) source->Stop();
}

void SoundManager::SetSoundFx(float volume) {
    // Changes the effects source alone; the stored sound switch acts on the listener volume
    // instead.
    if (soundsAudioSource) soundsAudioSource->volume = volume;
}

SoundManager::Clip SoundManager::GetActionAudioClip(int idx, CharacterGenderType gender) const {
    if (idx < 0 || idx >= int(m_ActionAudios.size())) return nullptr;
    const Clip& clip = m_ActionAudios[size_t(idx)];
    // A null entry does not count as a jump and is returned as null.
    return NamesAJump(clip) ? GetRandomJumpClip(gender) : clip;
}

SoundManager::Clip SoundManager::GetRandomJumpClip(CharacterGenderType gender) const {
    const std::vector<Clip>& clips = gender == CharacterGenderType::Male ? maleJumpClips : femaleJumpClips;
    if (clips.empty()) return nullptr;
    // Relies on Range excluding its upper bound: three clips must give 0, 1 or 2.
    return clips[size_t(platform::Random::Range(0, int(clips.size())))];
}

}  // namespace game
