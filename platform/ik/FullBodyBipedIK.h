#pragma once
// The full-body biped IK solver of a character: five effectors (body, hands,
// feet), each pulling toward its goal transform by a position weight 0..1. Runs
// after the animation every frame. The body effector shifts the pelvis (and with
// it the whole skeleton) toward its goal; each limb is then solved as a two-bone
// chain, bending the way it already bends (knees forward, elbows back when straight).
// Weight 0 leaves the animated pose as it is.
#include "platform/ik/BoneRestore.h"
#include "platform/ik/TwoBoneIK.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

#include <vector>

namespace platform {

struct BipedReferences {
    Ref<Transform> root, pelvis;
    std::vector<Ref<Transform>> spine;
    Ref<Transform> head;
    Ref<Transform> leftUpperArm, leftForearm, leftHand;
    Ref<Transform> rightUpperArm, rightForearm, rightHand;
    Ref<Transform> leftThigh, leftCalf, leftFoot;
    Ref<Transform> rightThigh, rightCalf, rightFoot;
};

struct IKEffector {
    Ref<Transform> target;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;  // turns the hand or foot toward the goal's rotation
};

class BipedIKSolver {
public:
    IKEffector bodyEffector, leftHandEffector, rightHandEffector, leftFootEffector, rightFootEffector;

    // How far the pelvis moves: toward the goal by the weight.
    static Vector3 BodyOffset(const Vector3& pelvis, const Vector3& goal, float weight);
    // The point a limb bends toward: its own elbow or knee while it is bent, else
    // out along `bendDirection` from the middle joint.
    static Vector3 BendHint(const TwoBoneChain& chain, const Vector3& bendDirection);

    // Solves the skeleton; `character` gives the facing for straight limbs.
    void Solve(const BipedReferences& bones, const Transform& character) const;

private:
    static void SolveLimb(Transform* upper, Transform* mid, Transform* tip, const IKEffector& effector,
                          const Vector3& bendDirection);
};

class FullBodyBipedIK : public Behaviour {
public:
    BipedReferences references;
    BipedIKSolver solver;

    // One frame's solve (the IK phase calls it for every enabled solver).
    void Solve();

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<FullBodyBipedIK*>& Enabled();

private:
    BoneRestore restore_;
};

}  // namespace platform
