/*
 * Checks the pure time arithmetic of TweenTiming without an engine or a tween. Each row of the
 * table gives a timing and an elapsed time, and At must return the matching state, loop and
 * progress; TotalDuration is checked separately.
 */
#include "platform/tween/TweenTiming.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct TimingCase {
    const char* what;
    // Filled by position: delay, length of one loop, number of loops, loop type.
    TweenTiming timing;
    double elapsed;
    bool started, complete;
    // Counts from 0 and stays on the last loop once complete: four loops end on 3.
    int loop;
    // Already mirrored for yoyo: 2.5 s with 2 s loops is a quarter into the second loop, which
    // runs back, so 0.75.
    float progress;
};

TEST(TweenTiming, PositionTable) {
    const TimingCase cases[] = {
        {"inside the delay", {0.5f, 1.0f, 1, LoopType::Restart}, 0.25, false, false, 0, 0.0f},
        {"delay just over", {0.5f, 1.0f, 1, LoopType::Restart}, 0.75, true, false, 0, 0.25f},
        {"single leg done", {0.0f, 1.0f, 1, LoopType::Restart}, 1.0, true, true, 0, 1.0f},
        {"restart second loop", {0.0f, 2.0f, 3, LoopType::Restart}, 3.0, true, false, 1, 0.5f},
        {"yoyo runs back", {0.0f, 2.0f, 3, LoopType::Yoyo}, 2.5, true, false, 1, 0.75f},
        {"yoyo even loops end at start", {0.0f, 1.0f, 2, LoopType::Yoyo}, 5.0, true, true, 1, 0.0f},
        {"yoyo odd loops end at end", {0.0f, 1.0f, 3, LoopType::Yoyo}, 5.0, true, true, 2, 1.0f},
        {"incremental counts loops", {0.0f, 1.0f, 4, LoopType::Incremental}, 2.25, true, false, 2, 0.25f},
        {"incremental completes on last loop", {0.0f, 1.0f, 4, LoopType::Incremental}, 9.0, true, true, 3, 1.0f},
        {"infinite never completes", {0.0f, 1.0f, -1, LoopType::Restart}, 1000.5, true, false, 1000, 0.5f},
        {"infinite yoyo", {0.0f, 1.0f, -1, LoopType::Yoyo}, 7.25, true, false, 7, 0.75f},
        {"instant after delay", {1.0f, 0.0f, 1, LoopType::Restart}, 1.0, true, true, 0, 1.0f},
        {"instant waits for delay", {1.0f, 0.0f, 1, LoopType::Restart}, 0.99, false, false, 0, 0.0f},
        {"zero loops play once", {0.0f, 1.0f, 0, LoopType::Restart}, 0.5, true, false, 0, 0.5f},
    };
    for (const TimingCase& c : cases) {
        TweenTiming::Position p = c.timing.At(c.elapsed);
        EXPECT_EQ(p.started, c.started) << c.what;
        EXPECT_EQ(p.complete, c.complete) << c.what;
        EXPECT_EQ(p.loop, c.loop) << c.what;
        EXPECT_NEAR(p.progress, c.progress, 1e-6) << c.what;
    }
}

TEST(TweenTiming, TotalDurationCountsDelayAndLoops) {
    // The delay counts once and the loops multiply only the duration: 0.5 + 3 * 2 = 6.5.
    EXPECT_DOUBLE_EQ((TweenTiming{0.5f, 2.0f, 3, LoopType::Yoyo}).TotalDuration(), 6.5);
    // An endless tween has no total, which is reported as a negative number; callers must test for
    // it before using the result as a time.
    EXPECT_LT((TweenTiming{0.0f, 1.0f, -1, LoopType::Restart}).TotalDuration(), 0.0);
}

}  // namespace
}  // namespace platform
