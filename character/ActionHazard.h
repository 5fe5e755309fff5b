#pragma once
// What an action's triggers may be besides goal volumes and opponents, as character
// control sees them: a danger on an end trigger (a swinging hurdle, a shooter) that
// wakes as the action starts and settles when it completes; a scripted obstacle on a
// task's first enter trigger (a glass wall with its own clips); a projectile a goal
// counts. The hurdle components implement them; character control finds them with
// GetComponent and never includes their folder.
#include "platform/scene/Transform.h"

namespace game {

class ActionHazard {
public:
    virtual ~ActionHazard() = default;
    // True for a shooter: the action becomes a fight (the character keeps its gravity).
    virtual bool MakesFight() const { return false; }
    // The action started (or an exchange starts again): the danger wakes.
    virtual void ActionStarted() = 0;
    // The action completed: the danger settles; it stays shown.
    virtual void ActionCompleted() = 0;
    // Where a knock-down by this danger throws the character away from, or null.
    virtual platform::Transform* ThrowsFrom() { return nullptr; }
};

class ScriptedObstacle {
public:
    virtual ~ScriptedObstacle() = default;
    // The start trigger of its task fired: the obstacle's script starts.
    virtual void ActionStarted() = 0;
    // The character stops using gravity inside its action trigger.
    virtual bool KeepsCharacterAfloat() const = 0;
    // A goal under it completed: its own animation runs on.
    virtual void EnableOwnAnimation() = 0;
    // The character's clip reached the end of the obstacle's script.
    virtual void ScriptGameComplete() = 0;
    // The level starts: both its clips play at `speed`.
    virtual void StartAnim(int speed) = 0;
};

class CountedProjectile {
public:
    virtual ~CountedProjectile() = default;
    // True when it flies to a target (a goal that counts it then hides it).
    virtual bool Flies() const = 0;
};

}  // namespace game
