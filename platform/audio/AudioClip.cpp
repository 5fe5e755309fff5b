/*
 * Builds sounds as 16-bit samples, either silent or read from a WAV file through SDL. LoadWav
 * converts the sample format but keeps rate and channels, and both ways end in the constructor,
 * which checks that the samples form whole frames.
 */
#include "platform/audio/AudioClip.h"

#include "platform/scene/DataError.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace platform {

AudioClip::AudioClip(std::string clipName, int frequency, int channels, std::vector<int16_t> data)
    : name(std::move(clipName)), frequency_(frequency), channels_(channels), data_(std::move(data)) {
    // The channel test comes first so that the remainder is not taken with a zero divisor.
    if (frequency_ <= 0 || channels_ <= 0 || data_.size() % size_t(channels_) != 0) {
        throw std::invalid_argument(fmt::format("sound \"{}\": {} samples do not make frames of {} channel(s) at {} Hz",
                                                name, data_.size(), channels_, frequency_));
    }
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    // A negative length gives an empty clip. The channel minimum of 1 serves the size alone: the
    // constructor still gets the caller's value and rejects 0.
    const size_t count = size_t(std::max(samples, 0)) * size_t(std::max(channels, 1));
    return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::vector<int16_t>(count));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& file, std::string name) {
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &buffer, &length)) {
        throw DataError(file, "", "", fmt::format("cannot read the sound: {}", SDL_GetError()));
    }
    // Same rate and channels, 16-bit samples.
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_S16SYS, format.channels,
                          format.freq) < 0) {
        SDL_FreeWAV(buffer);
        throw DataError(file, "", "", fmt::format("unsupported sound format: {}", SDL_GetError()));
    }
    // SDL converts in place, so the buffer needs len_mult times the input bytes. Adding 1 rounds
    // up to whole samples: 5 bytes with a multiplier of 1 take 3 samples.
    std::vector<int16_t> data((size_t(length) * size_t(convert.len_mult) + 1) / 2);
    std::memcpy(data.data(), buffer, length);
    SDL_FreeWAV(buffer);
    convert.buf = reinterpret_cast<Uint8*>(data.data());
    convert.len = int(length);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) {
        throw DataError(file, "", "", fmt::format("cannot convert the sound: {}", SDL_GetError()));
    }
    // The buffer was sized for the conversion's peak, so it is cut to the bytes really produced.
    data.resize(size_t(convert.needed ? convert.len_cvt : int(length)) / 2);
    // Drops a trailing partial frame, which the constructor would reject: 7 stereo samples become
    // 6.
    data.resize(data.size() - data.size() % size_t(format.channels));
    return std::make_shared<AudioClip>(std::move(name), format.freq, format.channels, std::move(data));
}

}  // namespace platform
