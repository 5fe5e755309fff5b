/*
 * Runs the engine in a window: each pass pumps events, calls the per-frame hook and steps the
 * engine, then either takes a due screenshot and returns or sleeps to hold the frame rate.
 */
#include "platform/window/RunWindowed.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kScreenshotGraceSeconds = 10.0;

// With screenshotAt at 5 the shot is due once game time reaches 5 or, if that clock lags, once
// unscaled time reaches 15.
bool ScreenshotDue(const WindowOptions& o) {
    if (o.screenshotPath.empty()) return false;
    if (Time::time >= o.screenshotAt) return true;
    if (Time::unscaledTime < o.screenshotAt + kScreenshotGraceSeconds) return false;
    Log::Dev(fmt::format("screenshot: game time stood at {:.2f} s, taking it at {:.2f} s of real time", Time::time,
                         Time::unscaledTime));
    return true;
}

// Sleeps out the rest of the frame when the game asked for a frame rate.
void HoldFrameRate(Clock::time_point frameStart) {
    if (Time::targetFrameRate <= 0) return;
    auto frame = std::chrono::duration<double>(1.0 / Time::targetFrameRate);
    // At a target of 50 a frame lasts 0.02 s, so after 0.015 s of work the sleep is 0.005 s.
    auto spent = Clock::now() - frameStart;
    if (spent < frame) std::this_thread::sleep_for(frame - spent);
}

}  // namespace

int RunWindowed(Engine& engine, const WindowOptions& options) {
    try {
        WindowBackend backend(engine, WindowSettings{options.width, options.height, options.title, true},
                              options.fontPath);
        Clock::time_point last = Clock::now();
        while (backend.PumpEvents() && !engine.quitRequested()) {
            Clock::time_point start = Clock::now();
            if (options.onFrame) options.onFrame();
            engine.Step(float(std::chrono::duration<double>(start - last).count()));
            // Measured from start to start, so a frame's own work and its sleep both count in the
            // next delta.
            last = start;
            if (ScreenshotDue(options)) {
                if (!backend.Screenshot(options.screenshotPath)) return 1;
                Log::Dev(fmt::format("screenshot written to {} at {:.2f} s", options.screenshotPath, Time::time));
                return 0;
            }
            HoldFrameRate(start);
        }
        return 0;
    } catch (const WindowError& e) {
        // Only WindowError is turned into a return code; other exceptions pass on to the caller.
        Log::Error(e.what());
        return 2;
    }
}

}  // namespace platform
