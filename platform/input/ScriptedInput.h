#pragma once
// Replays a timeline of pointer and key events (the --input file of headless
// runs and of tests). The file is a JSON list of steps in time order; times are
// seconds from the first frame the script is read, positions are pixels of the
// 1080 x 1920 reference screen with y up from the bottom edge, scaled to the
// actual screen. See README.md for the format.
#include "platform/input/InputSource.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ScriptedInput : public InputSource {
public:
    // No step starts (or glides) later than this after the script starts: a day.
    static constexpr double kMaxSeconds = 86400.0;

    enum class Action { Down, Move, Up, KeyDown, KeyUp, Text };
    struct Step {
        double t = 0.0;
        Action action = Action::Move;
        Vector2 position;        // Down, Move, Up (reference pixels)
        double duration = 0.0;   // Move: glide from the previous position over this time
        KeyCode key = KeyCode::None;
        std::string text;
    };

    explicit ScriptedInput(std::vector<Step> steps);
    // Throw DataError naming the file and the step on bad content.
    static std::unique_ptr<ScriptedInput> FromFile(const std::string& path);
    static std::vector<Step> Parse(const nlohmann::json& doc, const std::string& file);

    void Poll(double now, std::vector<InputEvent>& events) override;
    bool finished() const override;

private:
    void Emit(const Step& step, std::vector<InputEvent>& events);
    void EmitMove(Vector2 reference, std::vector<InputEvent>& events);

    std::vector<Step> steps_;
    size_t next_ = 0;
    std::optional<double> start_;
    Vector2 last_;  // pointer position in reference pixels
    std::optional<Step> glide_;
    Vector2 glideFrom_;
};

}  // namespace platform
