#pragma once
// The Bullet constraints behind the joint components. Frames are given in each
// body's own frame (its centre of mass); body B may be btTypedConstraint::getFixedBody()
// for a joint held to the world.
#include <btBulletDynamicsCommon.h>

#include <memory>

namespace platform {

// Twist about the frame's X axis, swing about its Y (swing 1) and Z (swing 2); degrees.
struct TwistSwingLimits {
    float lowTwist = -20.0f;
    float highTwist = 70.0f;
    float swing1 = 40.0f;
    float swing2 = 40.0f;
};

// A spring pulling B's anchor toward A's on all three axes (rotation free).
// `spring` is the stiffness (force per unit of stretch), `damper` the damping.
std::unique_ptr<btGeneric6DofSpring2Constraint> MakeSpringConstraint(btRigidBody& a, btRigidBody& b,
                                                                      const btTransform& frameA,
                                                                      const btTransform& frameB, float spring,
                                                                      float damper);
// Lets the anchors drift freely while their distance lies in [minDistance,
// maxDistance]: the spring only pulls back to the nearest end of that band.
// Called before each step.
void HoldSpringBand(btGeneric6DofSpring2Constraint& spring, float minDistance, float maxDistance);

// Keeps B exactly where it is relative to A.
std::unique_ptr<btTypedConstraint> MakeFixedConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                       const btTransform& frameB);

// A ball joint with twist and swing limits, as between ragdoll bones: anchors locked together.
std::unique_ptr<btGeneric6DofSpring2Constraint> MakeCharacterConstraint(btRigidBody& a, btRigidBody& b,
                                                                         const btTransform& frameA,
                                                                         const btTransform& frameB,
                                                                         const TwistSwingLimits& limits);

// Breaks the constraint when one step needs more than breakForce (newtons) to hold it.
void SetBreakForce(btTypedConstraint& constraint, float breakForce, float dt);

}  // namespace platform
