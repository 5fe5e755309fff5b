#pragma once
#include "platform/audio/AudioBackend.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The backend with no device (headless runs, tests): nothing is heard, but it keeps
// what is sounding and every clip started, for tests to read.
class NullAudioBackend final : public AudioBackend {
public:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        VoiceSettings settings;
    };

    void Start(int voice, const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) override;
    void Apply(int voice, const VoiceSettings& settings) override;
    void Stop(int voice) override { voices_.erase(voice); }
    void Finished(int voice) override { voices_.erase(voice); }

    // Voices sounding now (paused ones included), by voice id, which is start order.
    const std::map<int, Voice>& voices() const { return voices_; }
    // How many unpaused voices of the named clip are sounding.
    int Playing(std::string_view clipName) const;
    // Names of every clip started, in order.
    const std::vector<std::string>& started() const { return started_; }
    void ClearStarted() { started_.clear(); }

private:
    std::map<int, Voice> voices_;
    std::vector<std::string> started_;
};

}  // namespace platform
