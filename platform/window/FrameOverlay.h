#pragma once
// The F1 overlay: a dark strip at the top of the game area with the frame
// rate and the frame's CPU time split, drawn over the UI.
#include "platform/window/FrameTimer.h"

#include <string>

namespace platform {

class GeometryBuffer;

class FrameOverlay {
public:
    void Toggle() { visible_ = !visible_; }
    bool visible() const { return visible_; }
    // The overlay's line for these figures.
    static std::string Describe(const FrameTimer::Stats& stats);
    // Appends the overlay to the UI of a game area of this size (pixels).
    void Append(const FrameTimer::Stats& stats, float width, float height, GeometryBuffer& ui) const;

private:
    bool visible_ = false;
};

}  // namespace platform
