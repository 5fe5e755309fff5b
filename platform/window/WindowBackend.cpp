/*
 * Connects the window to the engine. PumpEvents passes SDL events to the input source and turns
 * window events into geometry, focus and pause changes; the engine's render phase calls Present,
 * which collects the scene, adds the overlay, renders and swaps. The constructor registers the
 * input source and the render hook globally, and the destructor takes both back.
 */
#include "platform/window/WindowBackend.h"

#include "platform/camera/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/window/Screenshot.h"
#include "platform/window/SdlInput.h"

#include <SDL2/SDL.h>

#include <chrono>

namespace platform {
namespace {
constexpr Color kLetterbox{0.0f, 0.0f, 0.0f, 1.0f};
}

WindowBackend::WindowBackend(Engine& engine, const WindowSettings& settings, const std::string& fontPath)
    : engine_(engine), window_(settings), renderer_(fontPath), timer_(engine) {
    auto input = std::make_unique<SdlInput>();
    // The raw pointer is taken before ownership moves to Input, and UpdateGeometry below already
    // writes through it.
    input_ = input.get();
    Input::SetSource(std::move(input));
    UpdateGeometry();
    renderHook_ = engine.AddPhaseHook(Phase::Render, 0, [this] { Present(); });
}

WindowBackend::~WindowBackend() {
    engine_.RemovePhaseHook(renderHook_);
    // Clears the source only if it is still this one, so a source installed later is left in
    // place.
    if (Input::source() == input_) Input::SetSource(nullptr);
    Screen::Reset();
}

void WindowBackend::UpdateGeometry() {
    PixelRect fb = window_.framebuffer();
    PixelRect area = window_.gameArea();
    int pointsWide = 0;
    SDL_GetWindowSize(window_.handle(), &pointsWide, nullptr);
    // Pixels per window point, for example 1080 / 540 = 2; a zero width gives 1 instead of a
    // division by zero.
    input_->SetGeometry(pointsWide > 0 ? float(fb.width) / float(pointsWide) : 1.0f, fb, area);
    Screen::width = area.width;
    Screen::height = area.height;
}

bool WindowBackend::PumpEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        // The loop goes on after a quit, so the remaining events are still handled.
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.windowID == window_.id()) HandleWindowEvent(e.window);
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1 && e.key.repeat == 0) overlay_.Toggle();
        input_->Handle(e);
    }
    return open;
}

void WindowBackend::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateGeometry(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimized(true); break;
        case SDL_WINDOWEVENT_RESTORED: SetMinimized(false); break;
        default: break;
    }
}

// The game is paused while the window is in the background or minimised.
void WindowBackend::SetFocus(bool focused) {
    if (focused == focused_) return;
    // Pause depends on both flags, so minimising a window that has already lost focus does not
    // pause the engine a second time.
    bool wasPaused = !focused_ || minimized_;
    focused_ = focused;
    engine_.SetApplicationFocus(focused);
    bool paused = !focused_ || minimized_;
    if (paused != wasPaused) engine_.SetApplicationPaused(paused);
}

void WindowBackend::SetMinimized(bool minimized) {
    if (minimized == minimized_) return;
    bool wasPaused = !focused_ || minimized_;
    minimized_ = minimized;
    bool paused = !focused_ || minimized_;
    if (paused != wasPaused) engine_.SetApplicationPaused(paused);
}

void WindowBackend::Draw() {
    auto start = std::chrono::steady_clock::now();
    collector_.Collect(list_);
    PixelRect area = window_.gameArea();
    // The overlay shows earlier measurements, because this draw's own time is added only at the
    // end.
    overlay_.Append(timer_.stats(), float(area.width), float(area.height), list_.ui());
    renderer_.Render(list_, window_.framebuffer(), area, kLetterbox);
    timer_.AddDrawTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void WindowBackend::Present() {
    if (!minimized_) {
        Draw();
        window_.Swap();
    }
    // Also reached while minimised, when drawing and swapping are skipped.
    timer_.EndFrame();
}

bool WindowBackend::Screenshot(const std::string& path) {
    // Draws past the minimised check and does not swap, so the picture is written without being
    // presented.
    Draw();
    PixelRect fb = window_.framebuffer();
    return platform::Screenshot(path, fb.width, fb.height);
}

}  // namespace platform
