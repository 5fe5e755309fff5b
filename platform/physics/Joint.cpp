/*
 * Holds the settings shared by all joints and has PhysicsSystem drop the constraint when one
 * changes, so that it is made again with the new value. Changes of body or anchor go through
 * Reanchor, which also discards the rest pose; break force and collision go through Remake, which
 * keeps it.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

namespace platform {

Joint::Joint() = default;

Joint::~Joint() {
    if (registered_) PhysicsSystem::Get().Detach(*this);
}

void Joint::SetConnectedBody(Ref<Rigidbody> body) {
    connectedBody_ = body;
    Reanchor();
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    Reanchor();
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
    connectedAnchor_ = anchor;
    Reanchor();
}

void Joint::SetAutoConfigureConnectedAnchor(bool on) {
    autoConfigure_ = on;
    Reanchor();
}

void Joint::SetBreakForce(float force) {
    breakForce_ = force;
    Remake();
}

void Joint::SetEnableCollision(bool on) {
    enableCollision_ = on;
    Remake();
}

void Joint::OnEnable() { PhysicsSystem::Get().Attach(*this); }

void Joint::OnDisable() { PhysicsSystem::Get().Detach(*this); }

void Joint::Remake() {
    if (registered_) PhysicsSystem::Get().Release(*this);
}

void Joint::Reanchor() {
    // Cleared even while the joint is unregistered, so anchors changed in that time still lead to
    // a new rest pose.
    restTaken_ = false;
    Remake();
}

}  // namespace platform
