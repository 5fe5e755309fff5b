#pragma once
// The rig of a playable character, on its root: the references the game needs to
// drive the character, and the switch between its two physical modes — animated (a
// live root collider and body, kinematic ragdoll bones with their colliders off,
// animation and IK running) and ragdoll (the bones fall under physics, optionally
// knocked away from what hit the character).
#include "platform/animation/Animator.h"
#include "platform/ik/FullBodyBipedIK.h"
#include "platform/ik/Rig.h"
#include "platform/ik/TwoBoneIKConstraint.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Canvas.h"

#include <vector>

namespace game {

class CharacterAnimationTrigger;
class IkTargetMove;

class PlayerIKSetup : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Transform> playerRoot;
    platform::Ref<platform::Rigidbody> playerRootBone;
    platform::Ref<platform::Transform> defaultCameraTarget;
    platform::Ref<platform::FullBodyBipedIK> playerIK;
    platform::Ref<platform::Animator> playerAnimator;
    platform::Ref<CharacterAnimationTrigger> playerAnimController;
    platform::Ref<platform::Transform> rootbonepos;
    std::vector<platform::Ref<IkTargetMove>> bonesIks;
    std::vector<platform::Ref<platform::Transform>> handsTarget;
    platform::Ref<platform::Transform> eyePoint;
    platform::Ref<platform::Rig> Rig;
    std::vector<platform::Ref<platform::TwoBoneIKConstraint>> twoBoneIKConstraint;
    platform::Ref<platform::Transform> EmotionShowingPoint;
    platform::Ref<platform::Canvas> EmotinalCanvas;
    std::vector<platform::Ref<platform::ParticleSystem>> EmotionParticles;
    std::vector<platform::Ref<platform::Rigidbody>> Rigidbodys;
    std::vector<platform::Ref<platform::Collider>> Colliders;
    platform::Vector3 forceDirection;
    bool shit = false;

    // `status` true: animated; false: ragdoll, with a knock-back when `shouldCameraShake`.
    void Ragdoll(bool status, bool shouldCameraShake);
    // Lets the ragdoll bones move under physics (true) or freezes them (false).
    void RagdollOn(bool status);
    // Fights: bone colliders on (so blows hit body parts) while the root stays kinematic.
    void RagdollColidersOnOff(bool status);
    // Balloon level: the hands go onto the pump handle; elsewhere only the rig lets go.
    void SetHandsOnHandle();

private:
    std::vector<platform::Rigidbody*> Bones() const;
    std::vector<platform::Collider*> BoneColliders() const;
    // The current task's goal triggers come into view as the character falls; an opponent
    // among them sets the knock-back's direction (away from its weapon).
    void ShowEndTriggers();
    void KnockBack();
};

}  // namespace game
