#pragma once
// A ball joint with limits, as between two ragdoll bones: the anchors stay
// together; the bone twists about `axis` between `lowTwistLimit` and
// `highTwistLimit` and swings about `swingAxis` (swing 1) and the axis at right
// angles to both (swing 2) up to their limits. Angles in degrees.
#include "platform/physics/Joint.h"

namespace platform {

struct SoftJointLimit {
    float limit = 0.0f;
};

class CharacterJoint : public Joint {
public:
    Vector3 axis() const { return axis_; }
    void SetAxis(const Vector3& axis);
    Vector3 swingAxis() const { return swingAxis_; }
    void SetSwingAxis(const Vector3& axis);
    SoftJointLimit lowTwistLimit() const { return lowTwist_; }
    void SetLowTwistLimit(const SoftJointLimit& limit);
    SoftJointLimit highTwistLimit() const { return highTwist_; }
    void SetHighTwistLimit(const SoftJointLimit& limit);
    SoftJointLimit swing1Limit() const { return swing1_; }
    void SetSwing1Limit(const SoftJointLimit& limit);
    SoftJointLimit swing2Limit() const { return swing2_; }
    void SetSwing2Limit(const SoftJointLimit& limit);

protected:
    Quaternion LocalAxes() const override;
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) const override;

private:
    Vector3 axis_{1, 0, 0};
    Vector3 swingAxis_{0, 1, 0};
    SoftJointLimit lowTwist_{-20.0f};
    SoftJointLimit highTwist_{70.0f};
    SoftJointLimit swing1_{40.0f};
    SoftJointLimit swing2_{40.0f};
};

}  // namespace platform
