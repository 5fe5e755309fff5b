/*
 * Supplies the constraint that Joint leaves to its subclasses: the two frames are passed on
 * unchanged and held together in position and rotation.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/physics/JointConstraints.h"

namespace platform {

std::unique_ptr<btTypedConstraint> FixedJoint::MakeConstraint(btRigidBody& a, btRigidBody& b,
                                                              const btTransform& frameA,
                                                              const btTransform& frameB) const {
    return MakeFixedConstraint(a, b, frameA, frameB);
}

}  // namespace platform
