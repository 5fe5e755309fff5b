#pragma once
// Marks an action's end trigger as a shooting opponent (a fighter whose weapon is a
// projectile): its action is a fight, the character's body parts can be struck while it
// lasts, and when the action completes the shooter winds up again with its first move.
#include "character/ActionHazard.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class ShooterControl : public platform::MonoBehaviour, public ActionHazard {
public:
    bool MakesFight() const override { return true; }
    void ActionStarted() override;
    void ActionCompleted() override;
};

}  // namespace game
