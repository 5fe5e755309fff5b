#pragma once
#include <cstdint>

namespace platform {

// The frame clock. The engine writes these once per frame; game code reads them
// (and sets timeScale / targetFrameRate). Game time stops while timeScale is 0.
struct Time {
    static inline float deltaTime = 0.0f;          // scaled, clamped to maximumDeltaTime
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;    // game time of one physics step
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline double time = 0.0;               // game time since start
    static inline double fixedTime = 0.0;          // game time of the last physics step
    static inline double unscaledTime = 0.0;       // real time since start
    static inline double realtimeSinceStartup = 0.0;
    static inline float timeScale = 1.0f;
    static inline int64_t frameCount = 0;
    static inline int targetFrameRate = -1;        // -1: as fast as the display allows
    static inline bool inFixedStep = false;        // true while FixedUpdate / physics callbacks run

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        fixedDeltaTime = 0.02f;
        time = fixedTime = unscaledTime = realtimeSinceStartup = 0.0;
        timeScale = 1.0f;
        frameCount = 0;
        targetFrameRate = -1;
        inFixedStep = false;
    }
};

}  // namespace platform
