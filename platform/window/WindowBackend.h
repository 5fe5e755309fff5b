#pragma once
// The game in a desktop window: opens the window, feeds SDL's events to the
// Input module (mouse as the finger, touches, keys), follows resizes (the game
// area and Screen size), turns focus loss and minimising into application
// pause and resume, and draws every frame in the engine's render phase: the
// scene through each camera, then the UI, then the F1 frame-time overlay.
#include "platform/render/DrawList.h"
#include "platform/render/SceneCollector.h"
#include "platform/window/FrameOverlay.h"
#include "platform/window/FrameTimer.h"
#include "platform/window/GLRenderer.h"
#include "platform/window/Window.h"

#include <SDL2/SDL_events.h>

#include <string>

namespace platform {

class Engine;
class SdlInput;

class WindowBackend {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Throws WindowError when no window can be opened.
    WindowBackend(Engine& engine, const WindowSettings& settings, const std::string& fontPath = kDefaultFont);
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Handles the pending window events; false once the window was closed.
    bool PumpEvents();
    // Draws the scene as it is now and writes it to a PNG of the window's size.
    bool Screenshot(const std::string& path);

    Window& window() { return window_; }
    const DrawList& lastFrame() const { return list_; }
    int drawCalls() const { return renderer_.drawCalls(); }
    GLRenderer& renderer() { return renderer_; }
    FrameOverlay& overlay() { return overlay_; }

private:
    void Draw();
    void Present();
    void UpdateGeometry();
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void SetFocus(bool focused);
    void SetMinimized(bool minimized);

    Engine& engine_;
    Window window_;
    GLRenderer renderer_;
    SceneCollector collector_;
    DrawList list_;
    SdlInput* input_ = nullptr;  // owned by the Input module
    FrameTimer timer_;
    FrameOverlay overlay_;
    int renderHook_ = 0;
    bool focused_ = true;
    bool minimized_ = false;
};

}  // namespace platform
