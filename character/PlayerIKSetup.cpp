/*
 * Switches a character's root and ragdoll bones between animated and falling states, and hands its
 * hands to a mini-game. Each switch looks the bones up afresh under playerRoot, so without a
 * playerRoot only the root's own parts change. A fall also walks the level's end triggers, which
 * leave behind the direction that the knock-back then uses.
 */
#include "character/PlayerIKSetup.h"

#include "character/ActionHazard.h"
#include "character/LevelContext.h"
#include "character/LevelMiniGame.h"
#include "character/LevelStage.h"
#include "character/Opponent.h"
#include "platform/animation/CameraShake.h"
#include "platform/core/Time.h"

namespace game {

using platform::Collider;
using platform::Rigidbody;
using platform::Transform;

std::vector<Rigidbody*> PlayerIKSetup::Bones() const {
    return playerRoot ? playerRoot->GetComponentsInChildren<Rigidbody>() : std::vector<Rigidbody*>{};
}

std::vector<Collider*> PlayerIKSetup::BoneColliders() const {
    return playerRoot ? playerRoot->GetComponentsInChildren<Collider>() : std::vector<Collider*>{};
}

// The root collider and the bone colliders always get opposite states, so the two sets do not push
// against each other. The end triggers come before the knock-back because they set forceDirection.
void PlayerIKSetup::Ragdoll(bool status, bool shouldCameraShake) {
    if (auto* rootCollider = GetComponent<Collider>()) rootCollider->SetEnabled(status);
    if (auto* rootBody = GetComponent<Rigidbody>()) rootBody->SetConstraints(platform::RigidbodyConstraints::None);
    Rigidbodys.clear();
    for (Rigidbody* body : Bones()) Rigidbodys.push_back(body);
    Colliders.clear();
    for (Collider* collider : BoneColliders()) Colliders.push_back(collider);
    for (const auto& body : Rigidbodys) body->SetKinematic(status);
    for (const auto& collider : Colliders) collider->SetEnabled(!status);
    ShowEndTriggers();
    if (shouldCameraShake) KnockBack();
}

// Each find overwrites forceDirection, so the last one in the list wins, and a hazard beats an
// opponent on the same object. With neither, the earlier value stays. The vector is not
// normalised: a character at z 5 and a weapon at z 7 give -2 in z, twice the throw of a weapon at
// z 6.
void PlayerIKSetup::ShowEndTriggers() {
    LevelStage* level = CurrentLevel();
    if (!level) return;
    for (const auto& end : level->actionEndTriggers) {
        if (!end) continue;
        // The last opponent's weapon gives the direction the knock-back throws the character.
        if (const Opponent* opponent = end->GetComponent<Opponent>())
            if (const platform::Transform* weapon = opponent->WeaponPoint())
                forceDirection = transform().position() - weapon->position();
        // ... or the hurdle that struck it.
        if (auto* hazard = end->GetComponent<ActionHazard>())
            if (const platform::Transform* from = hazard->ThrowsFrom()) forceDirection = transform().position() - from->position();
        end->SetActive(true);
    }
}

void PlayerIKSetup::KnockBack() {
    if (auto* shake = GetComponent<platform::CameraShake>()) {
        // Off and on again, so that a shake component that is already enabled starts anew.
        shake->SetEnabled(false);
        shake->SetEnabled(true);
    }
    if (playerRootBone)
        playerRootBone->AddForceAtPosition(forceDirection * 1000.0f * platform::Time::deltaTime, transform().position(),
                                           platform::ForceMode::Impulse);
}

// Here true means falling, the reverse of Ragdoll's status. The root's own collider and body are
// not handled separately.
void PlayerIKSetup::RagdollOn(bool status) {
    for (Rigidbody* body : Bones()) body->SetKinematic(!status);
    for (Collider* collider : BoneColliders()) collider->SetEnabled(status);
}

// Only colliders change on the bones; their bodies keep whatever kinematic state they had.
void PlayerIKSetup::RagdollColidersOnOff(bool status) {
    if (auto* rootBody = GetComponent<Rigidbody>()) rootBody->SetKinematic(status);
    if (auto* rootCollider = GetComponent<Collider>()) rootCollider->SetEnabled(!status);
    for (Collider* collider : BoneColliders()) collider->SetEnabled(status);
}

void PlayerIKSetup::SetHandsOnHandle() {
    if (Rig) Rig->weight = 0.0f;
    LevelMiniGame* miniGame = LevelMiniGame::OnLevel();
    // The order is swapped on purpose of the call: entry 1 goes first and entry 0 second. With a
    // single entry the first hand is null.
    Transform* first = handsTarget.size() > 1 ? handsTarget[1].get() : nullptr;
    Transform* second = handsTarget.empty() ? nullptr : handsTarget[0].get();
    if (miniGame && miniGame->TakeHands(first, second, eyePoint.get(), Rig.get())) shit = true;
}

}  // namespace game
