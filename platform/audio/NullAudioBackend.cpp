/*
 * Stands in for playback with a map from voice id to clip and settings, which later changes update
 * and queries count.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>

namespace platform {

void NullAudioBackend::Start(int voice, const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) {
    voices_[voice] = Voice{clip, settings};
    started_.Push(clip->name);
}

void NullAudioBackend::Apply(int voice, const VoiceSettings& settings) {
    // An unknown id is ignored; indexing the map here would insert a voice with a null clip.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

int NullAudioBackend::Playing(std::string_view clipName) const {
    return int(std::count_if(voices_.begin(), voices_.end(), [&](const auto& entry) {
        return entry.second.clip->name == clipName && !entry.second.settings.paused;
    }));
}

}  // namespace platform
