#pragma once
// The base of the joints: ties the body on this object to `connectedBody` (or,
// without one, to a fixed point in the world). `anchor` is the joint's point in
// this object's local space; with `autoConfigureConnectedAnchor` the connected
// anchor is wherever that point is when the joint is made, so the joint starts
// at rest. The joint is made at the first physics step after it is switched on
// or its anchors change. A joint breaks, and is destroyed, when holding it
// takes more than `breakForce` in one step.
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace platform {

class Rigidbody;

class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Ref<Rigidbody> connectedBody() const { return connectedBody_; }
    void SetConnectedBody(Ref<Rigidbody> body);
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    // In the connected body's local space, or in the world without one.
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool on);
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float force);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The joint's own axes relative to the object's (identity: the object's axes).
    virtual Quaternion LocalAxes() const { return Quaternion::identity; }
    // The constraint between the two bodies, frames given in each body's own frame.
    virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b,
                                                              const btTransform& frameA,
                                                              const btTransform& frameB) const = 0;
    // Called before every physics step while the joint holds.
    virtual void BeforeStep(btTypedConstraint&) const {}
    // A setting changed: the constraint is made again (same rest pose) at the next step.
    void Remake();
    // The anchors or axes changed: the rest pose is taken anew from the current poses.
    void Reanchor();

private:
    friend class PhysicsSystem;

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 connectedAnchor_;
    bool autoConfigure_ = true;
    float breakForce_ = Mathf::Infinity;
    bool enableCollision_ = false;

    // Kept by PhysicsSystem.
    bool registered_ = false;
    bool restTaken_ = false;
    bool restWithBody_ = false;   // the rest pose was taken against a connected body
    std::unique_ptr<btTypedConstraint> constraint_;
    Rigidbody* heldA_ = nullptr;  // the bodies the constraint holds (null B: the world)
    Rigidbody* heldB_ = nullptr;
    Vector3 restPositionA_;       // the joint frame in this object's frame (unscaled)
    Quaternion restRotationA_;
    Vector3 restPositionB_;       // the same frame in the connected object's frame, or in the world
    Quaternion restRotationB_;
};

}  // namespace platform
