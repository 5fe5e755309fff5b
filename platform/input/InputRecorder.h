#pragma once
// Takes down what the player does, frame by frame, as the timeline `ScriptedInput`
// replays (`--record FILE`, then `--input FILE`): the primary pointer's presses,
// moves and lifts in reference pixels, keys and typed text, each at the seconds since
// the first frame it saw, so a replay delivers every event on the frame it came.
#include "platform/input/InputSource.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace platform {

class InputRecorder {
public:
    // From the next frame on, every event the input source gives is taken down.
    void Start();
    void Stop();
    const nlohmann::json& timeline() const { return steps_; }
    // Writes the timeline; false when the file cannot be written.
    bool Save(const std::string& path) const;

private:
    void Take(double now, const std::vector<InputEvent>& events);
    void TakeOne(double t, const InputEvent& event);

    std::optional<double> start_;
    nlohmann::json steps_ = nlohmann::json::array();
};

}  // namespace platform
