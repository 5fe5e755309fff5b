#pragma once
#include "platform/audio/AudioClip.h"

#include <memory>

namespace platform {

// How one voice (a clip sounding on a source) is to be heard right now. The volume
// already includes the source's mute and volume, a one-shot's scale and the listener.
struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    bool operator==(const VoiceSettings&) const = default;
};

// Where voices are heard. Audio sources keep each voice's playhead in frame time and
// decide when it ends; a backend only renders what it is told. Voice ids are unique.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Start(int voice, const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) = 0;
    virtual void Apply(int voice, const VoiceSettings& settings) = 0;
    // Cuts the voice now.
    virtual void Stop(int voice) = 0;
    // The voice played to its end (a looping voice was switched to play out); it may ring out.
    virtual void Finished(int voice) = 0;
};

}  // namespace platform
