#pragma once

namespace platform {

// How a looping tween starts each new loop: from the start again, back and forth,
// or from where the previous loop ended (each loop adds the change once more).
enum class LoopType { Restart, Yoyo, Incremental };

// Where a tween stands after some elapsed time: delay first, then `loops` legs of
// `duration` seconds each (-1 loops = forever). Pure timing, no values.
struct TweenTiming {
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;

    struct Position {
        bool started = false;   // the delay is over
        bool complete = false;  // every loop has played
        int loop = 0;           // index of the loop being played (the last one once complete)
        float progress = 0.0f;  // linear progress through that loop, 0..1; yoyo legs run 1 -> 0
    };

    bool infinite() const { return loops < 0; }
    // Delay plus every loop; a negative value for endless tweens.
    double TotalDuration() const;
    Position At(double elapsed) const;
};

}  // namespace platform
