#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sound: 16-bit samples (interleaved when there is more than one channel) at the
// clip's own rate. Loaded from a WAV file under data/sounds ("sounds/coin" as an asset).
class AudioClip {
public:
    // Throws std::invalid_argument unless frequency and channels are positive and the
    // sample count is a whole number of frames.
    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> data);

    // A silent clip of `samples` frames (tests and generated sounds).
    static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency);
    // Reads a WAV file of any format SDL reads; throws DataError naming the file.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& file, std::string name);

    std::string name;

    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return int(data_.size()) / channels_; }  // frames
    float length() const { return float(samples()) / float(frequency_); }  // seconds
    const std::vector<int16_t>& data() const { return data_; }

private:
    int frequency_;
    int channels_;
    std::vector<int16_t> data_;
};

}  // namespace platform
