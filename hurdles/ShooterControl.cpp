/*
 * Keeps the ragdoll colliders on just for the length of the shooter's action, then restarts its
 * attack.
 */
#include "hurdles/ShooterControl.h"

#include "character/Opponent.h"
#include "hurdles/HurdleSteps.h"

namespace game {

void ShooterControl::ActionStarted() { hurdle::SetRagdollColliders(true); }

void ShooterControl::ActionCompleted() {
    hurdle::SetRagdollColliders(false);
    if (auto* shooter = GetComponent<Opponent>()) shooter->RestartAttack();
}

}  // namespace game
