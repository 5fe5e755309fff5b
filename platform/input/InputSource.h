#pragma once
// Where the player's input comes from: the window's events or a scripted
// timeline. Once per frame the engine asks the source for what happened since
// the last frame, as a list of events in the order they happened.
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

#include <string>
#include <vector>

namespace platform {

// One thing the player did. Pointer positions are screen pixels, origin at the
// bottom-left corner, y up.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
    Kind kind = Kind::PointerMove;
    int button = 0;           // pointer events: 0 primary (the finger), 1 secondary, 2 middle
    Vector2 position;         // pointer events
    KeyCode key = KeyCode::None;
    std::string text;         // Text: typed characters (UTF-8)

    static InputEvent Pointer(Kind kind, Vector2 position, int button = 0) {
        InputEvent e;
        e.kind = kind;
        e.position = position;
        e.button = button;
        return e;
    }
    static InputEvent Key(Kind kind, KeyCode key) {
        InputEvent e;
        e.kind = kind;
        e.key = key;
        return e;
    }
    static InputEvent Typed(std::string text) {
        InputEvent e;
        e.kind = Kind::Text;
        e.text = std::move(text);
        return e;
    }
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends what happened up to `now` (real seconds since the program started).
    virtual void Poll(double now, std::vector<InputEvent>& events) = 0;
    // True once a finite source (a script) has nothing more to give.
    virtual bool finished() const { return false; }
};

}  // namespace platform
