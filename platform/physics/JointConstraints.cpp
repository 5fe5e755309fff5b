/*
 * Sets up the Bullet constraints that joints use, mostly by choosing limits for each axis. In
 * btGeneric6DofSpring2Constraint a lower limit above the upper frees an axis and equal limits lock
 * it; the spring and character constraints are built on this. HoldSpringBand and SetBreakForce
 * adjust a constraint that already exists, the first from its current poses, the second from the
 * step length.
 */
#include "platform/physics/JointConstraints.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

btScalar Radians(float degrees) { return btScalar(degrees) * SIMD_RADS_PER_DEG; }

}  // namespace

std::unique_ptr<btGeneric6DofSpring2Constraint> MakeSpringConstraint(btRigidBody& a, btRigidBody& b,
                                                                      const btTransform& frameA,
                                                                      const btTransform& frameB, float spring,
                                                                      float damper) {
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB);
    // Lower above upper: the axis is free and only the spring acts on it.
    c->setLinearLowerLimit(btVector3(1, 1, 1));
    c->setLinearUpperLimit(btVector3(-1, -1, -1));
    c->setAngularLowerLimit(btVector3(1, 1, 1));
    c->setAngularUpperLimit(btVector3(-1, -1, -1));
    for (int axis = 0; axis < 3; ++axis) {
        c->enableSpring(axis, true);
        // Negative stiffness would push the anchors apart, so it is raised to 0, as is negative
        // damping.
        c->setStiffness(axis, btScalar(std::max(spring, 0.0f)));
        c->setDamping(axis, btScalar(std::max(damper, 0.0f)));
        c->setEquilibriumPoint(axis, 0);
    }
    return c;
}

void HoldSpringBand(btGeneric6DofSpring2Constraint& spring, float minDistance, float maxDistance) {
    // Brings the cached frames up to date with the bodies' present poses; without it the distance
    // would be measured from older ones.
    spring.calculateTransforms();
    const btTransform& a = spring.getCalculatedTransformA();
    // The transposed basis is the inverse rotation. It turns the world offset into A's frame, in
    // which the equilibrium points are set.
    const btVector3 offset = a.getBasis().transpose() * (spring.getCalculatedTransformB().getOrigin() - a.getOrigin());
    const btScalar distance = offset.length();
    const btScalar lo = btScalar(std::max(minDistance, 0.0f));
    // std::clamp needs lo <= hi, so a maximum below the minimum is raised to it.
    const btScalar hi = std::max(btScalar(maxDistance), lo);
    const btScalar rest = std::clamp(distance, lo, hi);
    // The target keeps the offset's direction and changes its length. For a band of 1 to 2, an
    // offset of (0, 3, 0) gives (0, 2, 0), a pull over one unit; at length 1.5 the target is the
    // offset itself and the spring rests. A zero offset has no direction and must not be divided
    // by.
    const btVector3 target = distance > SIMD_EPSILON ? offset * (rest / distance) : btVector3(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) spring.setEquilibriumPoint(axis, target[axis]);
}

std::unique_ptr<btTypedConstraint> MakeFixedConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                       const btTransform& frameB) {
    return std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
}

std::unique_ptr<btGeneric6DofSpring2Constraint> MakeCharacterConstraint(btRigidBody& a, btRigidBody& b,
                                                                         const btTransform& frameA,
                                                                         const btTransform& frameB,
                                                                         const TwistSwingLimits& limits) {
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB);
    c->setLinearLowerLimit(btVector3(0, 0, 0));
    c->setLinearUpperLimit(btVector3(0, 0, 0));
    // Sorted because limits given the wrong way round would free the twist instead of bounding it.
    const float lowTwist = std::min(limits.lowTwist, limits.highTwist);
    const float highTwist = std::max(limits.lowTwist, limits.highTwist);
    // The middle angle of the Euler decomposition must stay inside +-90 degrees.
    const float swing1 = std::min(std::fabs(limits.swing1), 89.0f);
    const float swing2 = std::fabs(limits.swing2);
    c->setAngularLowerLimit(btVector3(Radians(lowTwist), Radians(-swing1), Radians(-swing2)));
    c->setAngularUpperLimit(btVector3(Radians(highTwist), Radians(swing1), Radians(swing2)));
    return c;
}

void SetBreakForce(btTypedConstraint& constraint, float breakForce, float dt) {
    // Bullet compares impulses, so the force is multiplied by the step: 500 N at 0.02 s gives 10.
    // The threshold holds for that dt only and must be set again if the step length changes.
    constraint.setBreakingImpulseThreshold(std::isfinite(breakForce) ? btScalar(std::max(breakForce, 0.0f) * dt)
                                                                     : SIMD_INFINITY);
}

}  // namespace platform
