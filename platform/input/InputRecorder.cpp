/*
 * Turns batches of input events into JSON steps in the form ScriptedInput parses. Start installs a
 * tap on Input, the tap passes a batch through Take to TakeOne, and TakeOne appends to steps_,
 * which Save dumps as it then stands. Stop leaves start_ and steps_ alone, so a second Start
 * continues the same timeline.
 */
#include "platform/input/InputRecorder.h"

#include "platform/camera/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"

#include <fstream>

namespace platform {
namespace {

const char* PointerAction(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::PointerDown: return "down";
        case InputEvent::Kind::PointerUp: return "up";
        default: return "move";
    }
}

std::string KeyName(KeyCode key) {
    for (const auto& [name, code] : KeyCodeNames())
        if (code == int(key)) return name;
    return {};
}

}  // namespace

void InputRecorder::Start() {
    // The callback holds this, so the recorder must stay alive and in place until Stop clears the
    // tap.
    Input::SetTap([this](double now, const std::vector<InputEvent>& events) { Take(now, events); });
}

void InputRecorder::Stop() { Input::SetTap(nullptr); }

void InputRecorder::Take(double now, const std::vector<InputEvent>& events) {
    if (!start_) start_ = now;
    for (const InputEvent& e : events) TakeOne(now - *start_, e);
}

void InputRecorder::TakeOne(double t, const InputEvent& e) {
    using Kind = InputEvent::Kind;
    nlohmann::json step = {{"t", t}};
    switch (e.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp:
            if (e.button != 0) return;  // the timeline carries the finger only
            step["action"] = PointerAction(e.kind);
            // Undoes the scaling in ScriptedInput::Emit: with a 1080 wide reference and a 540 wide
            // screen, x = 270 is stored as 540.
            step["x"] = e.position.x * float(Screen::kReferenceWidth) / float(Screen::width);
            step["y"] = e.position.y * float(Screen::kReferenceHeight) / float(Screen::height);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp: {
            const std::string name = KeyName(e.key);
            // A code that has no entry in the name table could not be parsed back, so its event is
            // dropped.
            if (name.empty()) return;
            step["action"] = e.kind == Kind::KeyDown ? "keydown" : "keyup";
            step["key"] = name;
            break;
        }
        case Kind::Text:
            step["action"] = "text";
            step["text"] = e.text;
            break;
    }
    steps_.push_back(std::move(step));
}

bool InputRecorder::Save(const std::string& path) const {
    std::ofstream file(path);
    file << steps_.dump(1) << '\n';
    return bool(file);
}

}  // namespace platform
