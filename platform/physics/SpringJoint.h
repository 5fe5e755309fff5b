#pragma once
// A spring between the two anchors: it pulls them together with `spring`
// (force per unit of stretch) and `damper`, but leaves them free while their
// distance stays between `minDistance` and `maxDistance`. Rotation is free.
#include "platform/physics/Joint.h"

namespace platform {

class SpringJoint : public Joint {
public:
    float spring() const { return spring_; }
    void SetSpring(float spring);
    float damper() const { return damper_; }
    void SetDamper(float damper);
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance) { minDistance_ = distance; }
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance) { maxDistance_ = distance; }

protected:
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) const override;
    void BeforeStep(btTypedConstraint& constraint) const override;

private:
    float spring_ = 10.0f;
    float damper_ = 0.2f;
    float minDistance_ = 0.0f;
    float maxDistance_ = 0.0f;
};

}  // namespace platform
