#pragma once
// A body moved by the physics: mass, gravity, drag, velocity, forces. A dynamic
// body drives its object's transform (written after every step); a kinematic
// body follows its transform (moved by game code or animation) and pushes
// dynamic bodies out of its way. Moving the transform of a dynamic body puts
// the body there at the next step, keeping its velocity. The colliders on its
// object and below it (down to the next body) are its shape; its solid
// colliders collide and are ray-cast on the body object's layer.
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

class btRigidBody;
class btCollisionShape;

namespace platform {

class Collider;

enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int(a) | int(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int(a) & int(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return RigidbodyConstraints(~int(a) & int(RigidbodyConstraints::FreezeAll));
}

// Force and Acceleration act over the next step; Impulse and VelocityChange at once.
// Acceleration and VelocityChange ignore the mass.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool freezeRotation() const;
    void SetFreezeRotation(bool freeze);
    // Accepted from data; poses are written once per physics step either way.
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& velocity);

    // The body's pose (its object's origin and rotation). Setting it moves the
    // body and its transform at once, without sweeping through what lies between.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 worldCenterOfMass() const;
    // A kinematic body moves there during the next step, pushing dynamic bodies;
    // a dynamic body is placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    void ApplyMotion();       // mass, inertia and kinematic flag onto the Bullet body
    void ApplyFactors();      // the frozen axes
    void ApplyGravity();
    void ApplyDrag(float dt); // drag as Bullet damping for steps of dt seconds

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    // Kept by PhysicsSystem.
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCollisionShape> compound_;  // when several colliders make the shape
    std::vector<Collider*> parts_;                // its solid colliders, in the order they joined
    int id_ = 0;                                  // the body tag of its Bullet objects; 0 = not in the world
    bool shapeDirty_ = false;
    Vector3 offset_;                              // centre of the body frame from the object's origin (local, scaled)
    Vector3 syncedPosition_;                      // the transform pose the body was last in step with
    Quaternion syncedRotation_;
    const Transform* syncedParent_ = nullptr;
    Vector3 stepOrigin_;                          // the Bullet pose going into the step
    Quaternion stepRotation_;
    Vector3 velocityBeforeStep_;
};

}  // namespace platform
