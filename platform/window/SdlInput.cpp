/*
 * Turns SDL events into the engine's input events. Handle translates each event as it arrives and
 * appends the result to a queue; Poll hands the queue over in arrival order and empties it.
 * Pointer positions go through the geometry last given to SetGeometry, so that must be set before
 * the first pointer event and again when the window changes. Events already queued keep the
 * positions they were given.
 */
#include "platform/window/SdlInput.h"

#include <SDL2/SDL_touch.h>

namespace platform {

// With 2 pixels per point, a framebuffer 1000 high and a game area at (100, 50), the window point
// (200, 100) is pixel 400 from the left and 800 from the bottom, which gives (300, 750). Nothing
// is clamped, so points in the bars around the area come out negative or beyond its size.
Vector2 GamePointFromWindow(float x, float y, float pixelsPerPoint, const PixelRect& framebuffer,
                            const PixelRect& gameArea) {
    float px = x * pixelsPerPoint;
    float pyFromBottom = float(framebuffer.height) - y * pixelsPerPoint;
    return {px - float(gameArea.x), pyFromBottom - float(gameArea.y)};
}

KeyCode KeyFromSdl(SDL_Keycode key) {
    // Printable keys share their character codes.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return KeyCode(key);
    // SDL numbers these keys in a row, so F3 is F1 plus 2; KeyCode has to number its own the same
    // way.
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_PAUSE: return KeyCode::Pause;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        default: return KeyCode::None;
    }
}

void SdlInput::SetGeometry(float pixelsPerPoint, const PixelRect& framebuffer, const PixelRect& gameArea) {
    pixelsPerPoint_ = pixelsPerPoint;
    framebuffer_ = framebuffer;
    gameArea_ = gameArea;
}

Vector2 SdlInput::ToGame(float x, float y) const {
    return GamePointFromWindow(x, y, pixelsPerPoint_, framebuffer_, gameArea_);
}

void SdlInput::Pointer(InputEvent::Kind kind, float x, float y, int button) {
    queue_.push_back(InputEvent::Pointer(kind, ToGame(x, y), button));
}

bool SdlInput::Handle(const SDL_Event& e) {
    using Kind = InputEvent::Kind;
    // Finger positions are fractions of the window; in points they are that times its size.
    auto fingerPoint = [this](const SDL_TouchFingerEvent& f) {
        // The division cancels the scaling in ToGame: 0.5 of a framebuffer 1000 wide at 2 pixels
        // per point is point 250, which becomes pixel 500 again.
        return Vector2(f.x * float(framebuffer_.width) / pixelsPerPoint_,
                       f.y * float(framebuffer_.height) / pixelsPerPoint_);
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            // Left is 0 and right is 1; the middle button and any side buttons share 2.
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            Pointer(e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, float(e.button.x),
                    float(e.button.y), button);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) Pointer(Kind::PointerMove, float(e.motion.x), float(e.motion.y), 0);
            return true;
        case SDL_FINGERDOWN:
            // One finger at a time drives the pointer. Others are swallowed until it lifts, and a
            // finger that was already down does not take over then.
            if (primaryFinger_) return true;
            primaryFinger_ = e.tfinger.fingerId;
            Pointer(Kind::PointerDown, fingerPoint(e.tfinger).x, fingerPoint(e.tfinger).y, 0);
            return true;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // An empty optional differs from any id, so this also drops motion while no finger is
            // tracked.
            if (primaryFinger_ != e.tfinger.fingerId) return true;
            Pointer(e.type == SDL_FINGERUP ? Kind::PointerUp : Kind::PointerMove, fingerPoint(e.tfinger).x,
                    fingerPoint(e.tfinger).y, 0);
            if (e.type == SDL_FINGERUP) primaryFinger_.reset();
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key = KeyFromSdl(e.key.keysym.sym);
            // SDL resends the key-down event while a key is held, marked by a nonzero repeat, so a
            // held key queues a single KeyDown.
            if (key != KeyCode::None && e.key.repeat == 0)
                queue_.push_back(InputEvent::Key(e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, key));
            return true;
        }
        case SDL_TEXTINPUT:
            queue_.push_back(InputEvent::Typed(e.text.text));
            return true;
        default:
            return false;
    }
}

void SdlInput::Poll(double, std::vector<InputEvent>& events) {
    // Appends, so events already in the vector stay in front.
    events.insert(events.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

}  // namespace platform
