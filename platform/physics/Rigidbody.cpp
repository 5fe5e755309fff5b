/*
 * Keeps a Bullet body in step with the component's own settings: a setter stores its value, then
 * an Apply function turns it into Bullet's terms. The body exists from construction on, so
 * settings and velocities can be given before it joins the world. While id_ is 0 the pose is read
 * from the transform, otherwise from Bullet. Joining and leaving the world go through
 * PhysicsSystem, and forces go straight to Bullet unless the body is kinematic.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CollisionShapes.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Bullet takes a mass of 0 as immovable, so a dynamic body with zero or negative mass gets this
// instead.
constexpr float kMinimumMass = 1e-4f;

// Each step divides the speed by (1 + drag * dt); Bullet's damping d scales it by (1 - d)^dt.
float DragToDamping(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // With drag 1 and dt 0.02 this is 1 - 1.02^-50, about 0.63; one step then scales the speed by
    // 0.37^0.02, which is 1 / 1.02 again.
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

}  // namespace

// The initializer reads mass_, so mass_ must stay declared before body_ in the class. The zero
// inertia is a placeholder that ApplyMotion replaces.
Rigidbody::Rigidbody()
    : body_(std::make_unique<btRigidBody>(btScalar(mass_), nullptr, &EmptyShape(), btVector3(0, 0, 0))) {
    ApplyMotion();
    ApplyGravity();
    ApplyDrag(Time::fixedDeltaTime);
}

Rigidbody::~Rigidbody() {
    if (id_ != 0) PhysicsSystem::Get().Detach(*this);
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    ApplyMotion();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    ApplyDrag(Time::fixedDeltaTime);
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    ApplyDrag(Time::fixedDeltaTime);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    ApplyGravity();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    // Bullet files a body as static or moving when it is added to the world, so the switch is
    // passed to PhysicsSystem instead of made in place. Clearing both velocities starts the body
    // from rest.
    PhysicsSystem::Get().Rehome(*this, [this] {
        ApplyMotion();
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    });
    ApplyGravity();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints & RigidbodyConstraints::FreezeAll;
    ApplyFactors();
}

bool Rigidbody::freezeRotation() const {
    // All three axes must be frozen: FreezeRotationX alone leaves 16, not 112, and gives false.
    return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? constraints_ | RigidbodyConstraints::FreezeRotation
                          : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

Vector3 Rigidbody::velocity() const { return FromBullet(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // Bullet stores the velocity as given, so the factor removes frozen axes here: (3, 5, 0) with
    // Y frozen becomes (3, 0, 0).
    body_->setLinearVelocity(ToBullet(velocity) * body_->getLinearFactor());
}

Vector3 Rigidbody::angularVelocity() const { return FromBullet(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    body_->setAngularVelocity(ToBullet(velocity) * body_->getAngularFactor());
}

Vector3 Rigidbody::position() const {
    if (id_ == 0) return transform().position();
    const btTransform& t = body_->getWorldTransform();
    // Bullet's origin is the body's centre, so the turned offset is taken off: unrotated at (2, 3,
    // 0) with offset (0, 1, 0), the object is at (2, 2, 0).
    return FromBullet(t.getOrigin()) - FromBullet(t.getRotation()) * offset_;
}

Quaternion Rigidbody::rotation() const {
    return id_ == 0 ? transform().rotation() : FromBullet(body_->getWorldTransform().getRotation());
}

void Rigidbody::SetPosition(const Vector3& position) {
    transform().SetPosition(position);
    PhysicsSystem::Get().Teleport(*this);
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    transform().SetRotation(rotation);
    PhysicsSystem::Get().Teleport(*this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (id_ != 0) return FromBullet(body_->getCenterOfMassPosition());
    return transform().position() + transform().rotation() * offset_;
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (isKinematic_)
        transform().SetPosition(position);
    else
        SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (isKinematic_)
        transform().SetRotation(rotation);
    else
        SetRotation(rotation);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(f); break;
        // Bullet divides by the mass, so multiplying by the same clamped mass cancels it: 3 at
        // mass 2 is a force of 6.
        case ForceMode::Acceleration: body_->applyCentralForce(f * btScalar(std::max(mass_, kMinimumMass))); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (isKinematic_) return;
    const btVector3 arm = ToBullet(position - worldCenterOfMass());
    const btScalar mass = btScalar(std::max(mass_, kMinimumMass));
    switch (mode) {
        case ForceMode::Force: body_->applyForce(ToBullet(force), arm); break;
        case ForceMode::Acceleration: body_->applyForce(ToBullet(force) * mass, arm); break;
        case ForceMode::Impulse: body_->applyImpulse(ToBullet(force), arm); break;
        // An impulse rather than a direct velocity change, so that an off-centre push also spins
        // the body.
        case ForceMode::VelocityChange: body_->applyImpulse(ToBullet(force) * mass, arm); break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_) return;
    const btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force: body_->applyTorque(t); break;
        case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
        // Without the mass: the angular velocity changes by t (per second of the next step, or at once).
        case ForceMode::Acceleration:
            // Applied at once for a whole step: 5 with a step of 0.02 adds 0.1 radians per second.
            body_->setAngularVelocity(body_->getAngularVelocity() +
                                      t * body_->getAngularFactor() * btScalar(Time::fixedDeltaTime));
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
            break;
    }
}

void Rigidbody::OnEnable() { PhysicsSystem::Get().Attach(*this); }

void Rigidbody::OnDisable() { PhysicsSystem::Get().Detach(*this); }

void Rigidbody::ApplyMotion() {
    const int flags = body_->getCollisionFlags();
    if (isKinematic_) {
        body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->setMassProps(0, btVector3(0, 0, 0));
    } else {
        // The mass must be set after the flags: setMassProps clears the static bit a massless body
        // carries, and writing the older flags later would bring it back.
        body_->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        const btScalar m = btScalar(std::max(mass_, kMinimumMass));
        btVector3 inertia(0, 0, 0);
        const btCollisionShape* shape = body_->getCollisionShape();
        // Bullet's empty shape can't compute an inertia, and zero would keep torques from turning
        // the body. Mass 2 gives 0.2 per axis.
        if (shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE)
            inertia = btVector3(1, 1, 1) * (m * btScalar(0.1));  // a solid ball of radius 0.5
        else
            shape->calculateLocalInertia(m, inertia);
        body_->setMassProps(m, inertia);
    }
    body_->updateInertiaTensor();
    ApplyFactors();
}

void Rigidbody::ApplyFactors() {
    auto free = [this](RigidbodyConstraints axis) { return (constraints_ & axis) == axis ? 0 : 1; };
    body_->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                     free(RigidbodyConstraints::FreezePositionY),
                                     free(RigidbodyConstraints::FreezePositionZ)));
    body_->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                      free(RigidbodyConstraints::FreezeRotationY),
                                      free(RigidbodyConstraints::FreezeRotationZ)));
}

void Rigidbody::ApplyGravity() {
    if (useGravity_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(PhysicsSystem::Get().world().gravity());
    } else {
        // Without the flag Bullet would put the world's gravity back when the body is added to the
        // world.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody::ApplyDrag(float dt) {
    // Damping fits one step length only: drag 1 gives about 0.63 at 0.02 but 0.5 at 1, so another
    // dt needs a new call.
    body_->setDamping(btScalar(DragToDamping(drag_, dt)), btScalar(DragToDamping(angularDrag_, dt)));
}

}  // namespace platform
