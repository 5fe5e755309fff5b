#pragma once
// The player's pointer and keys as game code reads them during a frame: the
// primary pointer (mouse button 0 or the first finger) pressed, held and
// released this frame, its position in screen pixels (origin bottom-left), its
// motion as the axes "Mouse X" / "Mouse Y", the first touch, and the keys.
//
// Each frame starts with BeginFrame, which takes the events of the current
// source. A press and a release of the same button (or key) never land in the
// same frame: the later one waits for the next frame, so a quick tap is still
// seen as down on one frame and up on the next.
#include "platform/input/InputSource.h"
#include "platform/math/Vector3.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // pixels moved this frame
    TouchPhase phase = TouchPhase::Canceled;
};

class Input {
public:
    static constexpr int kPointerButtons = 3;
    // "Mouse X" / "Mouse Y" are the pointer's motion this frame in pixels times this factor.
    static constexpr float kPointerAxisScale = 0.1f;

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // "Mouse X" or "Mouse Y"; any other name is a development error and reads 0.
    static float GetAxis(std::string_view axisName);

    // The primary pointer seen as a touch: 1 while it is held and on the frame it is lifted.
    static int touchCount();
    // Touch 0 while touchCount() is 1; any other index is a development error.
    static Touch GetTouch(int index);

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Characters typed this frame.
    static const std::string& inputString();

    // The source read by BeginFrame (none: nothing ever happens).
    static void SetSource(std::unique_ptr<InputSource> source);
    static InputSource* source();
    // Called each frame with the events the source gave (before any is applied), e.g. to record them.
    using Tap = std::function<void(double now, const std::vector<InputEvent>& events)>;
    static void SetTap(Tap tap);
    // Samples the source: this frame's presses, releases, position and motion.
    static void BeginFrame(double now);
    // Forgets all state and the source (tests).
    static void Reset();
};

}  // namespace platform
