#pragma once
// Holds the body exactly where it is relative to the connected body (or the world).
#include "platform/physics/Joint.h"

namespace platform {

class FixedJoint : public Joint {
protected:
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) const override;
};

}  // namespace platform
