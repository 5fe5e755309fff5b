/*
 * Stores the axes and angular limits of a ragdoll-style joint and turns them into a Bullet
 * constraint. Axis setters call Reanchor(), because LocalAxes() depends on them; limit setters
 * call Remake(), because limits enter only through MakeConstraint().
 */
#include "platform/physics/CharacterJoint.h"

#include "platform/physics/JointConstraints.h"

namespace platform {

void CharacterJoint::SetAxis(const Vector3& axis) {
    axis_ = axis;
    Reanchor();
}

void CharacterJoint::SetSwingAxis(const Vector3& axis) {
    swingAxis_ = axis;
    Reanchor();
}

void CharacterJoint::SetLowTwistLimit(const SoftJointLimit& limit) {
    lowTwist_ = limit;
    Remake();
}

void CharacterJoint::SetHighTwistLimit(const SoftJointLimit& limit) {
    highTwist_ = limit;
    Remake();
}

void CharacterJoint::SetSwing1Limit(const SoftJointLimit& limit) {
    swing1_ = limit;
    Remake();
}

void CharacterJoint::SetSwing2Limit(const SoftJointLimit& limit) {
    swing2_ = limit;
    Remake();
}

// X along the twist axis, Y along the swing axis (made square to it).
Quaternion CharacterJoint::LocalAxes() const {
    // For the default axes the cross product is (0, 0, 1). Parallel axes would make it zero,
    // leaving no forward direction.
    return Quaternion::LookRotation(Vector3::Cross(axis_, swingAxis_), swingAxis_);
}

std::unique_ptr<btTypedConstraint> CharacterJoint::MakeConstraint(btRigidBody& a, btRigidBody& b,
                                                                  const btTransform& frameA,
                                                                  const btTransform& frameB) const {
    // The limits are copied without conversion, so they are still in degrees when handed on.
    TwistSwingLimits limits;
    limits.lowTwist = lowTwist_.limit;
    limits.highTwist = highTwist_.limit;
    limits.swing1 = swing1_.limit;
    limits.swing2 = swing2_.limit;
    return MakeCharacterConstraint(a, b, frameA, frameB, limits);
}

}  // namespace platform
