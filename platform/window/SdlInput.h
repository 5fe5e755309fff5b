#pragma once
// The window's input as the Input module reads it: SDL mouse, touch and key
// events are translated into InputEvents (pointer positions in game-screen
// pixels, origin bottom-left, inside the letterboxed game area) and queued
// until the engine polls them at the start of the next frame. The mouse is
// the primary pointer; the first finger on a touch screen is too (SDL's
// mouse events synthesised from touches are ignored, so nothing doubles).
#include "platform/input/InputSource.h"
#include "platform/window/GLRenderer.h"

#include <SDL2/SDL_events.h>

#include <optional>
#include <vector>

namespace platform {

// Where a window point (SDL window coordinates, origin top-left) lands in the
// game area of a framebuffer `pixelsPerPoint` times as large.
Vector2 GamePointFromWindow(float x, float y, float pixelsPerPoint, const PixelRect& framebuffer,
                            const PixelRect& gameArea);
// Our key for an SDL key; None for keys the game has no name for.
KeyCode KeyFromSdl(SDL_Keycode key);

class SdlInput : public InputSource {
public:
    // The mapping from window points to the game area, refreshed on resize.
    void SetGeometry(float pixelsPerPoint, const PixelRect& framebuffer, const PixelRect& gameArea);
    // Translates one SDL event; true when it was an input event.
    bool Handle(const SDL_Event& event);
    void Poll(double now, std::vector<InputEvent>& events) override;

private:
    Vector2 ToGame(float x, float y) const;
    void Pointer(InputEvent::Kind kind, float x, float y, int button);

    std::vector<InputEvent> queue_;
    float pixelsPerPoint_ = 1.0f;
    PixelRect framebuffer_;
    PixelRect gameArea_;
    std::optional<SDL_FingerID> primaryFinger_;
};

}  // namespace platform
