#pragma once
// The built-in player's hand in the mini-game levels: each mini-game is played with its
// own gesture through the pointer only — swipes to stir the witch's potion, a zigzag
// drag of the magnifying glass, bodies picked up and dragged onto the drop zone,
// vertical pump strokes and the floating balloon steered at the finish line, the
// wedding couple steered sideways onto the coins of the aisle, a short aim with the
// arrow in hand before the shot's own limb drag, the cricket bat steered onto the
// bowled ball. It
// reads what the mini-game shows (its controller's state, the bodies' places on the
// screen) and answers the pointer step of this frame.
#include "platform/math/Vector2.h"

#include <optional>

namespace game {

class MiniGamePlayer {
public:
    struct Step {
        enum class Kind { Press, Move, Lift } kind;
        platform::Vector2 at;
    };
    struct Finger {
        bool down = false;
        platform::Vector2 at;
    };

    // The pointer step for this frame, or nothing when no mini-game waits for a gesture.
    std::optional<Step> Next(const Finger& finger);

private:
    std::optional<Step> Stir(const Finger& finger);
    std::optional<Step> Scan(const Finger& finger);
    std::optional<Step> DeliverBody(const Finger& finger);
    std::optional<Step> PumpBalloon(const Finger& finger);
    std::optional<Step> SteerBalloon(const Finger& finger);
    std::optional<Step> WalkTheAisle(const Finger& finger);
    std::optional<Step> AimTheArrow(const Finger& finger);
    std::optional<Step> SwingTheBat(const Finger& finger);
    // A back-and-forth stroke between two screen points, `step` pixels a frame.
    std::optional<Step> Stroke(const Finger& finger, platform::Vector2 from, platform::Vector2 to, float step);

    int rest_ = 0;            // frames to leave the finger lifted
    float strokeSign_ = 1.0f; // which way the stroke runs now
    int aimed_ = 0;           // frames of aiming the arrow so far
    int stuck_ = 0;           // frames the dragged body did not move
    platform::Vector2 lastBody_;
};

}  // namespace game
