#pragma once
// The built-in player's hand in the stand-alone meta scene ("MetaGame"), through the
// pointer only: it taps to start, and at each action lets the camera settle on the limb's
// goal marker, presses the handed-over limb's handle and drags it onto the marker, holding
// it there until the action completes; on the win panel it goes on to the next level.
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"

#include <optional>

namespace game {

class MyMetaIk;

class MetaScenePlayer {
public:
    static constexpr float kDragStep = 24.0f;    // screen pixels the finger moves per frame
    static constexpr int kSettleFrames = 10;     // frames the goal marker must stand still
    static constexpr float kSettledMotion = 2.0f;

    struct Step {
        enum class Kind { Tap, Press, Move, Lift } kind;
        platform::Vector2 at;
        platform::Button* button = nullptr;  // for a tap
    };

    // The pointer step for this frame, or none.
    std::optional<Step> Next(const MyMetaIk& game, bool fingerDown, platform::Vector2 finger);
    // The win panel is shown.
    static bool Won();
    static const char* Kind() { return "meta:scene"; }

private:
    // The limb whose handle the player works, or -1.
    static int ActionLimb(const MyMetaIk& game);
    bool Settled(platform::Vector2 goal);

    int settle_ = 0;
    platform::Vector2 lastGoal_;
};

}  // namespace game
