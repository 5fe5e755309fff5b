/*
 * Turns the spring settings into a Bullet constraint. Stiffness and damping go in when it is made,
 * so their setters remake it; the distance band is handed over in BeforeStep and needs no remake.
 */
#include "platform/physics/SpringJoint.h"

#include "platform/physics/JointConstraints.h"

namespace platform {

void SpringJoint::SetSpring(float spring) {
    spring_ = spring;
    Remake();
}

void SpringJoint::SetDamper(float damper) {
    damper_ = damper;
    Remake();
}

std::unique_ptr<btTypedConstraint> SpringJoint::MakeConstraint(btRigidBody& a, btRigidBody& b,
                                                               const btTransform& frameA,
                                                               const btTransform& frameB) const {
    return MakeSpringConstraint(a, b, frameA, frameB, spring_, damper_);
}

void SpringJoint::BeforeStep(btTypedConstraint& constraint) const {
    // The cast is unchecked, so MakeConstraint must return this type.
    HoldSpringBand(static_cast<btGeneric6DofSpring2Constraint&>(constraint), minDistance_, maxDistance_);
}

}  // namespace platform
