#pragma once
#include "platform/audio/AudioBackend.h"

#include <memory>

namespace platform {

class AudioSource;

// The sound output shared by every audio source: the backend in use (a null backend
// until the window program opens the device) and the sources that may be sounding.
class AudioSystem {
public:
    static AudioBackend& Backend();
    // Replaces the backend (nullptr installs a fresh null backend). Install it before
    // anything plays: voices already started stay with the old backend's bookkeeping.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Switches to the SDL_mixer device; keeps the null backend and returns false when
    // there is no device (or only SDL's dummy driver).
    static bool OpenDevice();

    // Advances every enabled source by the frame's real time.
    static void Step(float seconds);
    static int NextVoiceId();

    static void Add(AudioSource& source);
    static void Remove(AudioSource& source);
};

}  // namespace platform
