#pragma once
// What an action's end trigger may be besides a goal: a ball the character's limb
// touches (the ball games' ball). While such a ball is the current task's end
// trigger, horizontal pointer motion scrubs the character's action animation.
// Implemented by the ball games' ball; character control only asks whether the end
// trigger carries one.
namespace game {

class ActionBall {
public:
    virtual ~ActionBall() = default;
};

}  // namespace game
