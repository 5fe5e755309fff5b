#pragma once
// What character control asks of a mini-game controller that sits on the level's own
// object (beside its `LevelManager`): whether it takes the character's hands onto a
// handle (`PlayerIKSetup.SetHandsOnHandle`, the balloon pump) and what it does when the
// character reaches the finish line (the balloon flies off). The mini-game folders
// implement it; character control never includes them.
#include "platform/ik/Rig.h"
#include "platform/scene/Transform.h"

namespace game {

class LevelMiniGame {
public:
    virtual ~LevelMiniGame() = default;

    // The mini-game of the level in play, or null.
    static LevelMiniGame* OnLevel();

    // The two hand goals, the look goal and the character's rig; true when the
    // mini-game took the hands.
    virtual bool TakeHands(platform::Transform*, platform::Transform*, platform::Transform*, platform::Rig*) {
        return false;
    }
    virtual void OnFinishLine() {}
};

}  // namespace game
