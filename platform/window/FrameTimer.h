#pragma once
// Measures where a frame's CPU time goes, from hooks at the edges of the
// engine's phases: update (everything from the end of input to the start of
// animation that is not physics: fixed updates, Start/Update, sequences),
// physics (the fixed-step hooks), animation (the animation phase), UI
// (LateUpdate and the post-late phase: layout, pointer dispatch, cameras) and
// draw (measured by the window around collecting and drawing). Averages over
// half a second of real time.
#include <array>
#include <chrono>
#include <vector>

namespace platform {

class Engine;

class FrameTimer {
public:
    enum Part { Update, Physics, Animation, Ui, Draw, PartCount };

    struct Stats {
        double fps = 0.0;
        double frameMs = 0.0;
        std::array<double, PartCount> partMs{};
    };

    explicit FrameTimer(Engine& engine);
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    // The window's drawing of this frame.
    void AddDrawTime(double seconds) { current_[Draw] += seconds; }
    // Closes a frame (call once per frame, after drawing).
    void EndFrame();
    const Stats& stats() const { return stats_; }

private:
    using Clock = std::chrono::steady_clock;
    static double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

    Engine& engine_;
    std::vector<int> hooks_;
    Clock::time_point inputEnd_, physicsStart_, animateStart_, animateEnd_;
    double physicsThisFrame_ = 0.0;
    std::array<double, PartCount> current_{};
    std::array<double, PartCount> sum_{};
    Clock::time_point windowStart_ = Clock::now();
    Clock::time_point lastFrame_ = Clock::now();
    double frameSum_ = 0.0;
    int frames_ = 0;
    Stats stats_;
};

}  // namespace platform
