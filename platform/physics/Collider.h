#pragma once
// The base of the colliders: a collision shape on a game object. A collider
// moves with the nearest Rigidbody on its object or above it (several colliders
// of one body form one compound shape); without a body it stands still where
// its transform puts it. A trigger collider only reports overlaps, it never
// pushes. Switching a collider on or off, changing its trigger flag, its centre
// or its size takes effect at the next physics step; switching it off ends
// (exit callbacks) every overlap and contact it had, at once.
#include "platform/math/Math.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/scene/Component.h"

#include <memory>

class btCollisionShape;
class btCollisionObject;

namespace platform {

class Rigidbody;

class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Offset of the shape from the object's origin, in the object's local space.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    // Null: the default surface (friction 0.6, no bounce).
    const std::shared_ptr<PhysicMaterial>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<PhysicMaterial> material);
    // The body this collider moves with; null for a static collider.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape around the collider's centre, its sizes multiplied by `scale`
    // (the object's world scale). Null when there is nothing to collide with.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    // A size changed: the shape is built again before the next step.
    void ShapeChanged();

private:
    friend class PhysicsSystem;

    bool isTrigger_ = false;
    Vector3 center_;
    std::shared_ptr<PhysicMaterial> material_;

    // Kept by PhysicsSystem while the collider is switched on.
    int id_ = -1;                                // this collider's id in contacts and ray hits
    bool dirty_ = false;                         // shape or host to be rebuilt before the next step
    Rigidbody* body_ = nullptr;                  // the body it is part of or rides on
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // its own object: static, or a trigger
    Vector3 builtScale_;                         // the scale the shape was built for
    Vector3 syncedPosition_;                     // the pose its own object was last given
    Quaternion syncedRotation_;
    Vector3 partPosition_;                       // where it sat in its body's compound shape
    Quaternion partRotation_;
};

}  // namespace platform
