/*
 * Plays voices on SDL_mixer channels. Start fetches a clip already resampled for its pitch, takes
 * a free channel and links voice and channel both ways; Apply, Stop and Finished then find the
 * channel through ChannelOf. A channel may end and be reused without the voice being told, so the
 * two links are compared before a channel is touched. Converted chunks stay cached until the
 * backend is destroyed.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <string_view>

namespace platform {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kInitialChannels = 32;
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 3.0f;

int PitchKey(float pitch) {
    return int(std::lround(std::clamp(pitch, kMinPitch, kMaxPitch) * 100.0f));
}

}  // namespace

void MixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

bool MixerAudioBackend::SoundReachable() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;  // a choice stands
    // Passing an error code makes exists return false on a failed lookup instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    const std::filesystem::path folder(runtime);
    return std::filesystem::exists(folder / "pulse/native", ec) || std::filesystem::exists(folder / "pipewire-0", ec);
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    // With no sound card and no sound server, trying the drivers would only fill the
    // terminal with the sound library's complaints: there is simply no device.
    if (!SoundReachable()) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    const char* driver = SDL_GetCurrentAudioDriver();
    // The device is opened only once the driver is known to be real. Either failure has to undo
    // the SDL_InitSubSystem above.
    if (!driver || std::string_view(driver) == "dummy" ||
        Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with other values than those asked for, and chunks must be
    // converted to the actual ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(frequency, format, channels));
}

MixerAudioBackend::MixerAudioBackend(int frequency, uint16_t format, int channels)
    : frequency_(frequency), format_(format), channels_(channels),
      mixerChannels_(size_t(Mix_AllocateChannels(kInitialChannels))) {}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback halts before the chunks it reads are freed, and the chunks are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::Start(int voice, const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) {
    Mix_Chunk* chunk = ChunkFor(clip, settings.pitch);
    // A voice that cannot start is simply not recorded, so later calls for it find no channel and
    // do nothing.
    if (!chunk) return;
    const int loops = settings.loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0) {  // every channel busy: add more
        // Doubling, as from 32 to 64, keeps mixerChannels_ the same length as the mixer's own
        // channels, so a channel number is a valid index.
        mixerChannels_.resize(size_t(Mix_AllocateChannels(int(mixerChannels_.size()) * 2)));
        channel = Mix_PlayChannel(-1, chunk, loops);
        if (channel < 0) return;
    }
    // The mixer picked this channel because its last voice is over, so that voice's leftover link
    // goes.
    voiceChannels_.erase(mixerChannels_[size_t(channel)].voice);
    mixerChannels_[size_t(channel)] = Channel{voice, settings.loop};
    voiceChannels_[voice] = channel;
    // A channel keeps the volume of its previous voice until it is set anew.
    Apply(voice, settings);
}

void MixerAudioBackend::Apply(int voice, const VoiceSettings& settings) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // SDL_mixer takes whole steps up to 128, so a volume of 0.5 becomes 64, and anything above 1
    // plays at full.
    Mix_Volume(channel, int(std::lround(std::clamp(settings.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (settings.paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void MixerAudioBackend::Stop(int voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    voiceChannels_.erase(voice);
}

void MixerAudioBackend::Finished(int voice) {
    // A one-shot rings out on its own; a channel started looping has to be told.
    if (const int channel = ChannelOf(voice); channel >= 0 && mixerChannels_[size_t(channel)].looping) {
        Mix_HaltChannel(channel);
    }
    voiceChannels_.erase(voice);
}

int MixerAudioBackend::ChannelOf(int voice) const {
    auto it = voiceChannels_.find(voice);
    // A link can outlive its sound: if another voice has since taken the channel, the ids differ
    // and the old voice must not control it.
    if (it == voiceChannels_.end() || mixerChannels_[size_t(it->second)].voice != voice) return -1;
    return it->second;
}

// The clip resampled so that played at the device rate it sounds at the given pitch.
Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch) {
    const auto key = std::make_pair(clip.get(), PitchKey(pitch));
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk.get();
    // Treating the samples as recorded faster raises the pitch: a 22050 Hz clip at pitch 2 is read
    // as 44100 Hz, so it lasts half as long.
    const int sourceRate = std::max(1, int(std::lround(float(clip->frequency()) * float(key.second) / 100.0f)));
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, Uint8(clip->channels()), sourceRate, format_, Uint8(channels_),
                          frequency_) < 0) {
        return nullptr;
    }
    const int bytes = int(clip->data().size() * sizeof(int16_t));
    // The conversion works in place and may grow the data, hence len_mult. SDL_malloc is needed
    // because Mix_FreeChunk later releases the buffer with SDL's own free.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(size_t(bytes) * size_t(std::max(convert.len_mult, 1))));
    std::memcpy(buffer, clip->data().data(), size_t(bytes));
    convert.buf = buffer;
    convert.len = bytes;
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) {
        SDL_free(buffer);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, Uint32(convert.needed ? convert.len_cvt : bytes));
    if (!chunk) {
        SDL_free(buffer);
        return nullptr;
    }
    chunk->allocated = 1;  // Mix_FreeChunk releases the converted samples too
    // Storing the clip keeps its address from being reused by another clip, which would then match
    // this key. Map entries do not move, so the returned pointer holds as the cache grows.
    return chunks_.emplace(key, Converted{clip, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk)})
        .first->second.chunk.get();
}

}  // namespace platform
