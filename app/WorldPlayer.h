#pragma once
// The built-in player's hand in the open world, through the pointer only: it taps the
// world's "drag anywhere" panel, walks the character with the joystick (a touch below
// the character, a drag toward where it should go, slowing down near it) onto the
// cheapest point it can afford and stands there until it is bought (while the world
// has nothing bought yet, so one point per store), with videos (`video`) onto a reward
// spot once a run until its coins are paid, and then leaves through the close button.
// One visit of the world counts as one level ("world"); a bought character reloads the
// world, and the visit goes on in it.
#include "app/MiniGamePlayer.h"
#include "platform/scene/Ref.h"

#include <optional>

namespace platform {
class Component;
}

namespace game {

class IKControll;
class MetaGamePoint;

class WorldPlayer {
public:
    struct Step {
        enum class Kind { Press, Move, Lift, Tap, Hold } kind;  // Hold: nothing this frame
        platform::Vector2 at;
        const platform::Component* tap = nullptr;
    };

    explicit WorldPlayer(bool video) : video_(video) {}

    // The pointer step for this frame, or nothing while the world is not in play.
    std::optional<Step> Next(const IKControll& game, const MiniGamePlayer::Finger& finger);
    // True once when the world the close button was tapped in has gone: the visit is over.
    bool Left(const IKControll& game);

private:
    enum class Goal { Buy, Reward, Leave };
    MetaGamePoint* Target(const IKControll& game, Goal goal) const;
    static bool AnyBought();
    // One frame at the point in hand: walking to it, or standing on it until it is settled.
    Step Visit(const IKControll& game, const MetaGamePoint& point, const MiniGamePlayer::Finger& finger);
    bool Settled(const IKControll& game, const MetaGamePoint& point);
    Step WalkTo(const IKControll& game, const MetaGamePoint& point, const MiniGamePlayer::Finger& finger) const;
    static Step Stop(const MiniGamePlayer::Finger& finger);
    void Done();  // the point in hand is settled: on to the next goal

    bool video_;
    bool rewardTaken_ = false;  // the run's reward spot by video
    bool visiting_ = false;
    bool leaving_ = false;      // the close button was tapped
    Goal goal_ = Goal::Buy;
    platform::Ref<MetaGamePoint> point_;
    bool holding_ = false;      // a point is in hand (point_ reads empty once the world reloaded)
    int standing_ = 0;          // frames stood on the point
    int walking_ = 0;           // frames walked toward it
    bool sawFlight_ = false;    // the reward spot's coin flight started
};

}  // namespace game
