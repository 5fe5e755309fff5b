/*
 * Turns a JSON timeline into input events played against the clock. Parse checks the whole
 * document up front, using a StepReader per entry, and throws DataError at the first problem; Poll
 * makes no such checks itself. Poll keeps its place in next_ and, while a timed move is under way,
 * a copy of that step in glide_. Plain steps and glide positions both go out through Emit, which
 * scales reference pixels to the screen and remembers the pointer position from which the next
 * glide starts.
 */
#include "platform/input/ScriptedInput.h"

#include "platform/camera/Screen.h"
#include "platform/core/JsonReader.h"
#include "platform/scene/DataError.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <set>

namespace platform {

namespace {

using Action = ScriptedInput::Action;

struct ActionName {
    const char* name;
    Action action;
};
constexpr std::array<ActionName, 6> kActions = {{{"down", Action::Down},
                                                 {"move", Action::Move},
                                                 {"up", Action::Up},
                                                 {"keydown", Action::KeyDown},
                                                 {"keyup", Action::KeyUp},
                                                 {"text", Action::Text}}};

bool IsPointer(Action a) { return a == Action::Down || a == Action::Move || a == Action::Up; }
bool IsKey(Action a) { return a == Action::KeyDown || a == Action::KeyUp; }

// Reads one step, naming the file and the step's index in every error.
class StepReader {
public:
    StepReader(const std::string& file, size_t index, const nlohmann::json& j) : file_(file), index_(index), j_(j) {}

    ScriptedInput::Step Read() {
        if (!j_.is_object()) Fail("", "expected an object");
        ScriptedInput::Step step;
        step.t = Seconds("t");
        step.action = ReadAction();
        // Collects the fields that this action may carry, so that a misspelt or misplaced one is
        // an error instead of being ignored: "duration" on a "down" step fails in the loop below.
        std::set<std::string> allowed = {"t", "action"};
        if (IsPointer(step.action)) {
            step.position = Vector2(Coordinate("x"), Coordinate("y"));
            allowed.insert({"x", "y"});
        }
        if (step.action == Action::Move && j_.contains("duration")) {
            step.duration = Seconds("duration");
            allowed.insert("duration");
        }
        if (IsKey(step.action)) {
            auto key = ParseKeyCode(Text("key"));
            // "None" is in the name table and parses, so it has to be refused separately.
            if (!key || *key == KeyCode::None) Fail("key", fmt::format("unknown key \"{}\"", Text("key")));
            step.key = *key;
            allowed.insert("key");
        }
        if (step.action == Action::Text) {
            step.text = Text("text");
            allowed.insert("text");
        }
        for (const auto& [name, value] : j_.items())
            if (!allowed.count(name)) Fail(name, "is not a field of this action");
        return step;
    }

    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        std::string place = fmt::format("[{}]", index_);
        throw DataError(file_, place, field, message);
    }

private:
    double Number(const char* field) const {
        if (!j_.contains(field) || !j_[field].is_number()) Fail(field, "expected a number");
        return j_[field].get<double>();
    }
    // A position in reference pixels, kept in a float.
    float Coordinate(const char* field) const {
        const float value = float(Number(field));
        // Checked after the narrowing, because a number such as 1e300 is finite as a double but
        // does not fit a float.
        if (!std::isfinite(value)) Fail(field, "is out of range");
        return value;
    }
    double Seconds(const char* field) const {
        const double seconds = Number(field);
        if (seconds < 0) Fail(field, "must not be negative");
        // Written as a negated <= so that NaN, which slips past the test for negative values, is
        // refused as well.
        if (!(seconds <= ScriptedInput::kMaxSeconds))
            Fail(field, fmt::format("must be at most {} seconds", ScriptedInput::kMaxSeconds));
        return seconds;
    }
    std::string Text(const char* field) const {
        if (!j_.contains(field) || !j_[field].is_string()) Fail(field, "expected a text");
        return j_[field].get<std::string>();
    }
    Action ReadAction() const {
        const std::string name = Text("action");
        for (const ActionName& a : kActions)
            if (name == a.name) return a.action;
        Fail("action", fmt::format("unknown action \"{}\" (down, move, up, keydown, keyup, text)", name));
    }

    // Held by reference, so the file name and the JSON value must outlive the reader.
    const std::string& file_;
    size_t index_;
    const nlohmann::json& j_;
};

}  // namespace

// Takes the steps as given, without the order check that Parse makes. Poll stops at the first step
// that is not yet due, so an out-of-order step would hold back those behind it.
ScriptedInput::ScriptedInput(std::vector<Step> steps) : steps_(std::move(steps)) {}

std::vector<ScriptedInput::Step> ScriptedInput::Parse(const nlohmann::json& doc, const std::string& file) {
    if (!doc.is_array()) throw DataError(file, "", "", "expected a list of input steps");
    std::vector<Step> steps;
    double earliest = 0.0;  // a step may not start before the previous one (or its glide) ends
    for (size_t i = 0; i < doc.size(); ++i) {
        StepReader reader(file, i, doc[i]);
        Step step = reader.Read();
        // Equal times pass, so several steps can share a frame. After a move at 1.0 with duration
        // 0.5, the next step may start at 1.5 but not at 1.4.
        if (step.t < earliest) reader.Fail("t", fmt::format("steps must be in time order (this one starts before {})", earliest));
        earliest = step.t + step.duration;
        steps.push_back(std::move(step));
    }
    return steps;
}

std::unique_ptr<ScriptedInput> ScriptedInput::FromFile(const std::string& path) {
    JsonReader::Result read = JsonReader::ReadFile(path);
    if (!read.ok()) throw DataError(path, "", "", "input script " + read.problem);
    return std::make_unique<ScriptedInput>(Parse(read.doc, path));
}

void ScriptedInput::Poll(double now, std::vector<InputEvent>& events) {
    // The first Poll defines time zero, whatever the clock reads by then.
    if (!start_) start_ = now;
    const double t = now - *start_;
    // Loops until nothing more is due, so a long frame delivers the steps it skipped over, in
    // order, including the end of a glide and what follows it.
    for (;;) {
        if (glide_) {
            const double end = glide_->t + glide_->duration;
            if (t < end) {
                // The duration is above zero here, since a move without one is emitted directly. A
                // glide from t = 2 lasting 0.5 has k = 0.5 at t = 2.25.
                const float k = float((t - glide_->t) / glide_->duration);
                EmitMove(Vector2::LerpUnclamped(glideFrom_, glide_->position, k), events);
                return;
            }
            // Lands exactly on the target however late the frame is, before any later step goes
            // out.
            EmitMove(glide_->position, events);
            glide_.reset();
        }
        if (next_ >= steps_.size() || steps_[next_].t > t) return;
        const Step& step = steps_[next_++];
        if (step.action == Action::Move && step.duration > 0) {
            glide_ = step;
            // The start has to be saved apart from last_, which Emit overwrites with each position
            // along the glide.
            glideFrom_ = last_;
            continue;
        }
        Emit(step, events);
    }
}

void ScriptedInput::EmitMove(Vector2 reference, std::vector<InputEvent>& events) {
    Step move;
    move.action = Action::Move;
    move.position = reference;
    Emit(move, events);
}

void ScriptedInput::Emit(const Step& step, std::vector<InputEvent>& events) {
    using Kind = InputEvent::Kind;
    if (IsPointer(step.action)) {
        // Stored before scaling, because glides are interpolated in reference pixels.
        last_ = step.position;
        const Vector2 scale(float(Screen::width) / float(Screen::kReferenceWidth),
                            float(Screen::height) / float(Screen::kReferenceHeight));
        const Kind kind = step.action == Action::Down ? Kind::PointerDown
                          : step.action == Action::Up ? Kind::PointerUp
                                                      : Kind::PointerMove;
        events.push_back(InputEvent::Pointer(kind, step.position * scale));
    } else if (IsKey(step.action)) {
        events.push_back(InputEvent::Key(step.action == Action::KeyDown ? Kind::KeyDown : Kind::KeyUp, step.key));
    } else {
        events.push_back(InputEvent::Typed(step.text));
    }
}

// next_ moves past a timed move as soon as its glide begins, so the cursor alone would report the
// end too early.
bool ScriptedInput::finished() const { return next_ >= steps_.size() && !glide_; }

}  // namespace platform
