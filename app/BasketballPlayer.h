#pragma once
// The built-in player's hand in the basketball scene, through the pointer only: it
// presses the shot button while the meter's arrow swings through the middle of the
// perfect zone (a slow player's first attempt makes one poor shot first, which misses),
// takes the prize on the win panel (1x, or the video multiplier) once its reward meter
// is armed, and reloads the game from the fail panel.
#include "platform/ui/Button.h"

namespace game {

class BasketBallControl;

class BasketballPlayer {
public:
    // Degrees kept clear of a zone's edges: the arrow swings on between the look and the click.
    static constexpr float kZoneMargin = 15.0f;
    static constexpr float kPoorFrom = 45.0f, kPoorTo = 80.0f;
    static constexpr float kClickFrames = 2.0f;  // a tap's click lands this many frames after the look
    static constexpr int kRewardMeterArmFrames = 75;

    struct Situation {
        bool claimByVideo = false;
        bool poorShotFirst = false;  // a slow player's first attempt of the game
        int panelFrames = 0;         // frames the end panel (or none) has been shown
    };
    struct Press {
        platform::Button* button = nullptr;
        bool video = false;
    };

    // The button to press this frame, or none.
    Press Next(const BasketBallControl& game, const Situation& now);
    // The kind the player prints for the game.
    static const char* Kind() { return "minigame:basketball"; }

private:
    // True while the arrow is where the shot should be taken.
    static bool ArrowReady(float angle, float from, float to) { return angle > from && angle < to; }
    // The arrow's angle folded into (-180, 180].
    static float Arrow(const BasketBallControl& game);

    float lastArrow_ = 0.0f;  // the arrow one frame ago: the shot waits for it to swing through
};

}  // namespace game
