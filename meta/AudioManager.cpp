/*
 * Loads every clip in Awake into a map keyed by sound, so that playing is a lookup with no file
 * access. Names without a file keep a null entry, which PlayOneShot skips.
 */
#include "meta/AudioManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Assets.h"

#include <array>
#include <string>

namespace game {

namespace {

// Awake loads just what is listed here: a new SoundName needs an entry in this array and a case in
// NameOf.
constexpr std::array kAll = {AudioManager::SoundName::FootBallHitSound, AudioManager::SoundName::FootBallCrowdSound,
                             AudioManager::SoundName::AwwSound, AudioManager::SoundName::ShortWin,
                             AudioManager::SoundName::GameEndMusic};

}  // namespace

std::string_view AudioManager::NameOf(SoundName name) {
    switch (name) {
        case SoundName::FootBallHitSound: return "FootBallHitSound";
        case SoundName::FootBallCrowdSound: return "FootBallCrowdSound";
        case SoundName::AwwSound: return "AwwSound";
        case SoundName::ShortWin: return "ShortWin";
        case SoundName::GameEndMusic: return "GameEndMusic";
    }
    return "";
}

void AudioManager::Awake() {
    ComponentSingleton<AudioManager>::Awake();
    // A source assigned beforehand is kept; the component's own is the fallback.
    if (!audioSource) audioSource = GetComponent<platform::AudioSource>();
    for (SoundName name : kAll) {
        const std::string path = kFolder + std::string(NameOf(name));
        std::shared_ptr<platform::AudioClip> clip;
        // The extension serves the existence test alone; Load takes the path without it.
        if (platform::Assets::Exists(path, ".wav")) clip = platform::Assets::Load<platform::AudioClip>(path);
        if (!clip) platform::Log::Dev("AudioManager: no sound " + path);
        audios[name] = clip;
    }
}

void AudioManager::PlayOneShot(SoundName name) {
    const auto it = audios.find(name);
    // Silent when the source, the entry or the clip is absent, so callers need no checks.
    if (audioSource && it != audios.end() && it->second) audioSource->PlayOneShot(it->second);
}

}  // namespace game
