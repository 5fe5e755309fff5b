/*
 * Keeps a collider's settings and, while id_ shows that it is attached to PhysicsSystem, flags
 * shape changes as dirty so that several of them before a step need only one rebuild.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/CollisionShapes.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace platform {

Collider::Collider() = default;

Collider::~Collider() {
    if (id_ >= 0) PhysicsSystem::Get().Detach(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetMaterial(std::shared_ptr<PhysicMaterial> material) {
    material_ = std::move(material);
    // The shape holds a raw pointer to the material, so it is tagged again at once; a stale tag
    // could outlive the material it points to.
    if (shape_) TagShape(*shape_, id_, material_.get());
}

Rigidbody* Collider::attachedRigidbody() const {
    // While dirty, body_ may be out of date, so the hierarchy is searched instead.
    if (id_ >= 0 && !dirty_) return body_;
    return GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() { PhysicsSystem::Get().Attach(*this); }

void Collider::OnDisable() { PhysicsSystem::Get().Detach(*this); }

void Collider::ShapeChanged() {
    if (id_ >= 0) dirty_ = true;
}

}  // namespace platform
