#pragma once
#include "platform/audio/AudioBackend.h"
#include "platform/core/RecentRing.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The backend with no device (headless runs, tests): nothing is heard, but it keeps
// what is sounding and the names of the latest kRecentStarts clips started, for tests
// to read (a fixed amount, however long the run plays).
class NullAudioBackend final : public AudioBackend {
public:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        VoiceSettings settings;
    };

    static constexpr size_t kRecentStarts = 256;

    void Start(int voice, const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) override;
    void Apply(int voice, const VoiceSettings& settings) override;
    void Stop(int voice) override { voices_.erase(voice); }
    void Finished(int voice) override { voices_.erase(voice); }

    // Voices sounding now (paused ones included), by voice id, which is start order.
    const std::map<int, Voice>& voices() const { return voices_; }
    // How many unpaused voices of the named clip are sounding.
    int Playing(std::string_view clipName) const;
    // Names of the latest clips started, in order.
    std::vector<std::string> started() const { return started_.Items(); }
    void ClearStarted() { started_.Clear(); }

private:
    std::map<int, Voice> voices_;
    RecentRing<std::string> started_{kRecentStarts};
};

}  // namespace platform
