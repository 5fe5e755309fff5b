#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context (depth
// and stencil), resizable, showing the game in a portrait 9:16 area centred
// in it with bars on the remaining sides.
#include "platform/window/GLRenderer.h"

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace platform {

struct WindowSettings {
    int width = 540;
    int height = 960;
    std::string title = "limbrush";
    bool vsync = true;
};

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest rectangle of the given aspect (width / height) centred in a
// width x height framebuffer.
PixelRect Letterbox(int width, int height, float aspect);

class Window {
public:
    static constexpr float kAspect = 9.0f / 16.0f;

    // Opens the window and its context and loads the GL functions; throws
    // WindowError when there is no display or no suitable OpenGL.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    PixelRect framebuffer() const;
    // Where the game is drawn inside the framebuffer.
    PixelRect gameArea() const;
    void Swap();
    bool minimized() const;
    SDL_Window* handle() const { return window_; }
    // The SDL window id (to match window events).
    unsigned id() const;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform
