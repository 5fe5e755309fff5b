/*
 * Opens an SDL window with an OpenGL context and works out which part of its pixels the game uses.
 * The constructor either finishes every step or undoes the earlier ones and throws, so the
 * destructor can release all of them without checks. Sizes are asked of SDL on each call, so a
 * resize needs no stored state.
 */
#include "platform/window/Window.h"

#include "platform/window/GL.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace platform {

PixelRect Letterbox(int width, int height, float aspect) {
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    // Too wide, so the height decides: 1920 x 1080 at 9:16 gives 607.5, rounded to 608, with x =
    // (1920 - 608) / 2 = 656.
    if (float(width) > float(height) * aspect) {
        int w = int(std::lround(float(height) * aspect));
        return {(width - w) / 2, 0, w, height};
    }
    // Too tall, so the width decides: 1080 x 2400 gives a height of 1920 and y = 240. The min
    // keeps rounding from exceeding the framebuffer.
    int h = std::min(height, int(std::lround(float(width) / aspect)));
    return {0, (height - h) / 2, width, h};
}

Window::Window(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw WindowError(std::string("no display: ") + SDL_GetError());
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        // Copied before the clean-up, whose own SDL calls may replace the error text.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("cannot open a window: " + why);
    }
    context_ = SDL_GL_CreateContext(window_);
    std::string missing = context_ ? gl::Load() : std::string();
    if (context_ == nullptr || !missing.empty()) {
        std::string why = context_ ? "OpenGL 3.3 lacks " + missing : std::string(SDL_GetError());
        if (context_) SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("no OpenGL 3.3 core context: " + why);
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

PixelRect Window::framebuffer() const {
    int w = 0, h = 0;
    // The drawable size is in pixels, which on a high-DPI display can exceed the window size in
    // points.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {0, 0, w, h};
}

PixelRect Window::gameArea() const {
    PixelRect fb = framebuffer();
    return Letterbox(fb.width, fb.height, kAspect);
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

bool Window::minimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

unsigned Window::id() const { return SDL_GetWindowID(window_); }

}  // namespace platform
