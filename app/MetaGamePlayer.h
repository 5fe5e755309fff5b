#pragma once
// The built-in player's hand in the ball-sport levels of the main scene, through the
// pointer only: in golf it scrubs the character's swing sideways until the club meets
// the ball (each attempt); in bowling it presses the shoot button when the swinging
// arrow points at the head pin; in the fire brigade it holds the finger down and
// sweeps the water across every fire still burning. It reads what the game shows and
// answers the pointer step of this frame, as the mini-game player does.
#include "app/MiniGamePlayer.h"

#include "platform/scene/Ref.h"

#include <optional>
#include <vector>

namespace platform {
class Camera;
class GameObject;
}

namespace game {

class WaterParticle;

class MetaGamePlayer {
public:
    using Step = MiniGamePlayer::Step;
    using Finger = MiniGamePlayer::Finger;

    // The pointer step for this frame, or nothing when no ball-sport level waits for one.
    std::optional<Step> Next(const Finger& finger);

private:
    std::optional<Step> SwingTheClub(const Finger& finger);
    std::optional<Step> Bowl(const Finger& finger);
    std::optional<Step> Spray(const Finger& finger);

    const platform::GameObject* FireInView(const platform::Camera& camera, WaterParticle& water);

    int rest_ = 0;  // frames to leave the finger lifted
    platform::Ref<WaterParticle> firesOf_;  // the water the fires below were gathered for
    std::vector<platform::Ref<platform::GameObject>> fires_;
};

}  // namespace game
