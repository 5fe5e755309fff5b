/*
 * Turns queued input events into the per-frame state that the static getters read. BeginFrame
 * clears the last frame's edges and text, polls the source into the queue, then applies events in
 * order until one has to wait. That event and those behind it stay queued, which keeps their
 * order. The getters share one State, so their answers hold between one BeginFrame and the next
 * unless Reset is called.
 */
#include "platform/input/Input.h"

#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"

#include <bitset>
#include <fmt/format.h>

namespace platform {

namespace {

// Held / pressed-this-frame / released-this-frame flags for a set of buttons or keys.
template <size_t N>
struct Switches {
    // held lasts across frames, while down and up are edges that live for one frame.
    std::bitset<N> held, down, up;

    void ClearEdges() {
        down.reset();
        up.reset();
    }
    // False when the change must wait for the next frame (the opposite edge already happened).
    bool Press(size_t i) {
        // After a release this frame, a new press is refused and changes nothing; it succeeds next
        // frame, once ClearEdges has dropped the up flag.
        if (up[i]) return false;
        // A repeated press of something already held is accepted but gives no second down edge.
        if (!held[i]) down[i] = true;
        held[i] = true;
        return true;
    }
    bool Release(size_t i) {
        if (down[i]) return false;
        // A release of something not held is used up without an up edge.
        if (held[i]) up[i] = true;
        held[i] = false;
        return true;
    }
};

struct State {
    std::unique_ptr<InputSource> source;
    std::vector<InputEvent> pending;  // events not yet applied (kept in order)
    Switches<Input::kPointerButtons> buttons;
    Switches<kKeyCodeLimit> keys;
    Vector2 position;
    Vector2 delta;
    std::string typed;
    Input::Tap tap;
    std::vector<InputEvent> polled;  // this frame's events, for the tap
};

// Built on first use, so it is ready whatever the order of static initialisation.
State& S() {
    static State state;
    return state;
}

bool ValidButton(int button) { return button >= 0 && button < Input::kPointerButtons; }
// Key code 0 is refused too, and the upper bound keeps the index inside the bitset.
bool ValidKey(KeyCode key) { return int(key) > 0 && int(key) < kKeyCodeLimit; }

// Applies one event; false when it has to wait for the next frame.
bool Apply(State& s, const InputEvent& e) {
    using Kind = InputEvent::Kind;
    switch (e.kind) {
        case Kind::PointerDown:
        case Kind::PointerUp: {
            // Returns true to drop the event; false would leave it at the head of the queue and
            // block everything behind it.
            if (!ValidButton(e.button)) return true;
            const size_t b = size_t(e.button);
            // Tested before the position is taken, so a press that has to wait does not move the
            // pointer a frame early.
            if (!(e.kind == Kind::PointerDown ? s.buttons.Press(b) : s.buttons.Release(b))) return false;
            s.position = e.position;
            return true;
        }
        case Kind::PointerMove:
            s.position = e.position;
            return true;
        case Kind::KeyDown:
            return !ValidKey(e.key) || s.keys.Press(size_t(e.key));
        case Kind::KeyUp:
            return !ValidKey(e.key) || s.keys.Release(size_t(e.key));
        case Kind::Text:
            s.typed += e.text;
            return true;
    }
    return true;
}

// Each run starts with no pointer source and nothing held.
RunResetHook resetInput{&Input::Reset};

}  // namespace

bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().buttons.down[size_t(button)]; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().buttons.held[size_t(button)]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().buttons.up[size_t(button)]; }
Vector3 Input::mousePosition() { return Vector3(S().position); }

float Input::GetAxis(std::string_view axisName) {
    if (axisName == "Mouse X") return S().delta.x * kPointerAxisScale;
    if (axisName == "Mouse Y") return S().delta.y * kPointerAxisScale;
    Log::Error(fmt::format("Input axis \"{}\" is not set up (axes: \"Mouse X\", \"Mouse Y\")", axisName));
    return 0.0f;
}

int Input::touchCount() {
    const State& s = S();
    // On the frame of the lift held is already false, so the up flag is what lets GetTouch report
    // Ended.
    return s.buttons.held[0] || s.buttons.up[0] ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    if (index != 0 || touchCount() == 0) {
        Log::Error(fmt::format("Input.GetTouch({}) with {} touches", index, touchCount()));
        return {};
    }
    const State& s = S();
    Touch t;
    t.position = s.position;
    t.deltaPosition = s.delta;
    // Edges come before motion: a touch that lands and moves in one frame reads Began, with the
    // motion still in deltaPosition.
    if (s.buttons.down[0])
        t.phase = TouchPhase::Began;
    else if (s.buttons.up[0])
        t.phase = TouchPhase::Ended;
    else
        t.phase = s.delta == Vector2::zero ? TouchPhase::Stationary : TouchPhase::Moved;
    return t;
}

bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && S().keys.down[size_t(key)]; }
bool Input::GetKey(KeyCode key) { return ValidKey(key) && S().keys.held[size_t(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && S().keys.up[size_t(key)]; }
// Pointer buttons count as keys here and in anyKeyDown.
bool Input::anyKey() { return S().keys.held.any() || S().buttons.held.any(); }
bool Input::anyKeyDown() { return S().keys.down.any() || S().buttons.down.any(); }
const std::string& Input::inputString() { return S().typed; }

void Input::SetSource(std::unique_ptr<InputSource> source) { S().source = std::move(source); }
void Input::SetTap(Tap tap) { S().tap = std::move(tap); }
InputSource* Input::source() { return S().source.get(); }

void Input::BeginFrame(double now) {
    State& s = S();
    s.buttons.ClearEdges();
    s.keys.ClearEdges();
    s.typed.clear();
    // Taken before any event is applied, so delta is the net motion: x going from 100 to 130 and
    // back to 120 gives 20, and "Mouse X" reads 2.
    const Vector2 start = s.position;
    if (s.source) {
        // Events held back earlier may still be at the front. The tap gets only those past this
        // point, so it does not see a delayed event twice.
        const size_t before = s.pending.size();
        s.source->Poll(now, s.pending);
        if (s.tap) {
            s.polled.assign(s.pending.begin() + std::ptrdiff_t(before), s.pending.end());
            s.tap(now, s.polled);
        }
    }
    // With down, up, move queued, this frame applies the down and stops at the up; the next
    // applies the up and the move.
    size_t applied = 0;
    while (applied < s.pending.size() && Apply(s, s.pending[applied])) ++applied;
    s.pending.erase(s.pending.begin(), s.pending.begin() + std::ptrdiff_t(applied));
    s.delta = s.position - start;
}

void Input::Reset() {
    State& s = S();
    s.source.reset();
    s.tap = nullptr;
    s.pending.clear();
    s.buttons = {};
    s.keys = {};
    s.position = s.delta = Vector2::zero;
    s.typed.clear();
}

}  // namespace platform
