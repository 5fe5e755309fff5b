/*
 * Poses a character's pelvis and four limbs from their effector targets. The pelvis moves first;
 * each limb then reads its joints' world positions, is solved as two bones and gets rotations
 * written back, so limbs reach from the shifted body. BoneRestore brackets the whole pass to keep
 * one frame's result from becoming the next one's input. Components add themselves to a shared
 * list while enabled, and the IK phase solves from that list.
 */
#include "platform/ik/FullBodyBipedIK.h"

#include <algorithm>

namespace platform {
namespace {

std::vector<FullBodyBipedIK*>& EnabledList() {
    static std::vector<FullBodyBipedIK*> list;
    return list;
}

bool Active(const IKEffector& e) { return e.target && (e.positionWeight > 0.0f || e.rotationWeight > 0.0f); }

}  // namespace

// With the goal 0.4 above the pelvis and a weight of 0.25, the offset is 0.1 upward.
Vector3 BipedIKSolver::BodyOffset(const Vector3& pelvis, const Vector3& goal, float weight) {
    return (goal - pelvis) * std::clamp(weight, 0.0f, 1.0f);
}

// The cross product's length is both bone lengths times the sine of the bend, so 0.02 means the
// same angle for long and short limbs.
Vector3 BipedIKSolver::BendHint(const TwoBoneChain& chain, const Vector3& bendDirection) {
    Vector3 upper = chain.mid - chain.root, lower = chain.tip - chain.mid;
    // Bent by more than about a degree: keep bending that way.
    if (Vector3::Cross(upper, lower).magnitude() > 0.02f * upper.magnitude() * lower.magnitude()) return chain.mid;
    return chain.mid + bendDirection * upper.magnitude();
}

void BipedIKSolver::SolveLimb(Transform* upper, Transform* mid, Transform* tip, const IKEffector& effector,
                              const Vector3& bendDirection) {
    if (!upper || !mid || !tip || !Active(effector)) return;
    Transform& goal = *effector.target;
    if (effector.positionWeight > 0.0f) {
        TwoBoneChain chain{upper->position(), mid->position(), tip->position(), upper->rotation(), mid->rotation()};
        Vector3 hint = BendHint(chain, bendDirection);
        TwoBoneSolution s = TwoBoneIK::Solve(chain, goal.position(), effector.positionWeight, &hint);
        upper->SetRotation(s.rootRotation);
        // These are world rotations, so mid is written after upper: turning a parent later would
        // turn mid again.
        mid->SetRotation(s.midRotation);
    }
    // Comes after the limb bones have turned, because that also carries along a tip parented under
    // them.
    if (effector.rotationWeight > 0.0f)
        tip->SetRotation(Quaternion::Slerp(tip->rotation(), goal.rotation(), std::min(effector.rotationWeight, 1.0f)));
}

void BipedIKSolver::Solve(const BipedReferences& b, const Transform& character) const {
    if (Transform* pelvis = b.pelvis.get(); pelvis && bodyEffector.target && bodyEffector.positionWeight > 0.0f)
        pelvis->SetPosition(pelvis->position() + BodyOffset(pelvis->position(), bodyEffector.target->position(),
                                                            bodyEffector.positionWeight));
    Vector3 forward = character.forward();
    SolveLimb(b.leftThigh.get(), b.leftCalf.get(), b.leftFoot.get(), leftFootEffector, forward);
    SolveLimb(b.rightThigh.get(), b.rightCalf.get(), b.rightFoot.get(), rightFootEffector, forward);
    SolveLimb(b.leftUpperArm.get(), b.leftForearm.get(), b.leftHand.get(), leftHandEffector, -forward);
    SolveLimb(b.rightUpperArm.get(), b.rightForearm.get(), b.rightHand.get(), rightHandEffector, -forward);
}

const std::vector<FullBodyBipedIK*>& FullBodyBipedIK::Enabled() { return EnabledList(); }

void FullBodyBipedIK::OnEnable() { EnabledList().push_back(this); }

void FullBodyBipedIK::OnDisable() {
    std::erase(EnabledList(), this);
    // No Begin follows while the component is disabled, so the last solve has to be taken back
    // here.
    restore_.Undo();
}

void FullBodyBipedIK::Solve() {
    const BipedReferences& r = references;
    // BoneRestore matches bones by position in this list. A missing reference passes null and
    // keeps its slot, so the others stay matched.
    restore_.Begin({r.pelvis.get(), r.leftThigh.get(), r.leftCalf.get(), r.leftFoot.get(), r.rightThigh.get(),
                    r.rightCalf.get(), r.rightFoot.get(), r.leftUpperArm.get(), r.leftForearm.get(), r.leftHand.get(),
                    r.rightUpperArm.get(), r.rightForearm.get(), r.rightHand.get()});
    solver.Solve(references, r.root ? *r.root : transform());
    restore_.End();
}

}  // namespace platform
