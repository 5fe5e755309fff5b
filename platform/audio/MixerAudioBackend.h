#pragma once
#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace platform {

// Voices heard through SDL_mixer, one mixer channel each. A clip is converted to the
// device format once per pitch (the pitch is the resampling ratio, so it is taken when
// a voice starts; later pitch changes do not reach a voice already sounding).
class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the sound device; nullptr when there is none or SDL only has its dummy driver.
    static std::unique_ptr<MixerAudioBackend> Open();
    // A sound card or a sound server can be reached (or the driver was chosen by SDL_AUDIODRIVER).
    static bool SoundReachable();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void Start(int voice, const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) override;
    void Apply(int voice, const VoiceSettings& settings) override;
    void Stop(int voice) override;
    void Finished(int voice) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Converted {
        std::shared_ptr<AudioClip> clip;  // keeps the cache key alive
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };
    struct Channel {
        int voice = 0;
        bool looping = false;
    };

    MixerAudioBackend(int frequency, uint16_t format, int channels);
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch);
    // The mixer channel still playing the voice, or -1.
    int ChannelOf(int voice) const;

    int frequency_;
    uint16_t format_;
    int channels_;
    std::map<std::pair<const AudioClip*, int>, Converted> chunks_;
    std::vector<Channel> mixerChannels_;
    std::unordered_map<int, int> voiceChannels_;
};

}  // namespace platform
