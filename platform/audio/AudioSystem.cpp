/*
 * Holds the one backend, the list of enabled sources and the voice counter that audio sources
 * share. Sources enter and leave the list as they are enabled and disabled, and Step advances
 * those in it.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::vector<AudioSource*> sources;
    int nextVoice = 1;
};

AudioState& State() {
    // Built on first use, so code that runs during static initialization can reach it too.
    static AudioState state;
    return state;
}

// Each run starts with the silent backend.
RunResetHook silence{[] { AudioSystem::SetBackend(nullptr); }};

}  // namespace

AudioBackend& AudioSystem::Backend() {
    return *State().backend;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // The pointer is never left null, so Backend can dereference it without a check.
    State().backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

bool AudioSystem::OpenDevice() {
    std::unique_ptr<MixerAudioBackend> device = MixerAudioBackend::Open();
    if (!device) {
        Log::Dev("audio: no sound device; sounds are tracked but not heard");
        return false;
    }
    SetBackend(std::move(device));
    return true;
}

void AudioSystem::Step(float seconds) {
    // Advance must not add or remove sources, as that would invalidate this loop.
    for (AudioSource* source : State().sources) source->Advance(seconds);
}

int AudioSystem::NextVoiceId() {
    return State().nextVoice++;
}

void AudioSystem::Add(AudioSource& source) {
    // The list holds plain pointers, so a source has to be removed before it is destroyed.
    State().sources.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase(State().sources, &source);
}

}  // namespace platform
