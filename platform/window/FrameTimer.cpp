/*
 * Phase hooks take timestamps and add the differences to the current frame's parts, which EndFrame
 * folds into running sums and publishes as averages once a window of at least half a second has
 * passed. Each hook reads times left by an earlier one in the same frame: end of input, fixed
 * steps, animation, post-late. Until the first window closes, the published figures stay zero.
 */
#include "platform/window/FrameTimer.h"

#include "platform/scene/Engine.h"

#include <limits>

namespace platform {
namespace {
constexpr int kFirst = std::numeric_limits<int>::min();
constexpr int kLast = std::numeric_limits<int>::max();
constexpr double kWindowSeconds = 0.5;
}  // namespace

FrameTimer::FrameTimer(Engine& engine) : engine_(engine) {
    hooks_ = {
        engine.AddPhaseHook(Phase::Input, kLast, [this] {
            inputEnd_ = Clock::now();
            physicsThisFrame_ = 0.0;
        }),
        engine.AddPhaseHook(Phase::FixedStep, kFirst, [this] { physicsStart_ = Clock::now(); }),
        engine.AddPhaseHook(Phase::FixedStep, kLast, [this] { physicsThisFrame_ += Since(physicsStart_); }),
        engine.AddPhaseHook(Phase::Animate, kFirst, [this] {
            animateStart_ = Clock::now();
            current_[Physics] += physicsThisFrame_;
            // Fixed steps run inside this interval, so physics is taken out: 5 ms since input with
            // 2 ms of physics leaves 3 ms.
            current_[Update] += std::chrono::duration<double>(animateStart_ - inputEnd_).count() - physicsThisFrame_;
        }),
        engine.AddPhaseHook(Phase::Animate, kLast, [this] {
            animateEnd_ = Clock::now();
            current_[Animation] += std::chrono::duration<double>(animateEnd_ - animateStart_).count();
        }),
        engine.AddPhaseHook(Phase::PostLate, kLast, [this] { current_[Ui] += Since(animateEnd_); }),
    };
}

FrameTimer::~FrameTimer() {
    // The hooks capture this, so they must not outlive the timer.
    for (int id : hooks_) engine_.RemovePhaseHook(id);
}

void FrameTimer::EndFrame() {
    Clock::time_point now = Clock::now();
    frameSum_ += std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    ++frames_;
    for (int p = 0; p < PartCount; ++p) sum_[size_t(p)] += current_[size_t(p)];
    current_.fill(0.0);
    double elapsed = std::chrono::duration<double>(now - windowStart_).count();
    if (elapsed < kWindowSeconds) return;
    // 30 frames in 0.5 s give 60.
    stats_.fps = double(frames_) / elapsed;
    stats_.frameMs = frameSum_ / frames_ * 1000.0;
    for (int p = 0; p < PartCount; ++p) stats_.partMs[size_t(p)] = sum_[size_t(p)] / frames_ * 1000.0;
    sum_.fill(0.0);
    frameSum_ = 0.0;
    frames_ = 0;
    windowStart_ = now;
}

}  // namespace platform
