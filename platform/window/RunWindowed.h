#pragma once
// The program's windowed main loop: opens the window, then steps the engine
// with the real frame time (held to Time::targetFrameRate when one is set)
// and draws each frame until the window is closed or the game quits.
// With a screenshot path it writes a PNG once game time reaches
// `screenshotAt` seconds and returns (if game time stands still, e.g. a
// paused start screen, it shoots `screenshotAt` + 10 s of real time instead).
#include "platform/window/WindowBackend.h"

#include <functional>
#include <string>

namespace platform {

class Engine;

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "limbrush";
    std::string fontPath = WindowBackend::kDefaultFont;
    std::string screenshotPath;  // empty: no screenshot
    double screenshotAt = 0.0;   // game seconds
    // Called once per frame after the window's events, before the engine steps.
    std::function<void()> onFrame;
};

// 0 on a normal end (or a written screenshot), 1 when the screenshot could
// not be written, 2 when no window could be opened (the reason is logged).
int RunWindowed(Engine& engine, const WindowOptions& options);

}  // namespace platform
