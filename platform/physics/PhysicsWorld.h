#pragma once
// The Bullet world of one engine: a discrete dynamics world (DBVT broadphase,
// default collision configuration, sequential impulse solver) stepped once per
// fixed step with stepSimulation(dt, 0), so the engine's own accumulator decides
// the steps and Bullet's (which drops forces and clamps time) is never used.
// Single-threaded and fed in a fixed order, it gives bit-identical results for
// the same inputs.
//
// The world owns no bodies or shapes: callers add their objects (tagged as in
// CollisionShapes.h) and remove them before destroying them. Which pairs may
// touch is decided by the layer matrix and these rules: colliders of the same
// body never touch; two colliders without a body never touch; two solid
// colliders touch only when one of them is on a dynamic body. Solid pairs go
// through Bullet's own narrow phase (contact manifolds); pairs with a trigger
// only need to know whether the shapes overlap, which a GJK test answers
// exactly and cheaply (Bullet would work out penetration depths with EPA for
// every body inside a trigger volume). After each step the contact tracker
// holds the enter / stay / exit events of that step.
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerMatrix.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

struct RayHitData {
    btVector3 point;
    btVector3 normal;
    btScalar distance = 0;
    const btCollisionObject* object = nullptr;
    int colliderId = -1;
};

class PhysicsWorld {
public:
    using LineSink = std::function<void(const btVector3& from, const btVector3& to, const btVector3& color)>;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SetGravity(const btVector3& gravity) { dynamics_->setGravity(gravity); }
    btVector3 gravity() const { return dynamics_->getGravity(); }

    const LayerMatrix& layers() const { return layers_; }
    // Replaces the matrix; pairs it now forbids end at the next step.
    void SetLayers(const LayerMatrix& layers);

    // Bodies and plain collision objects (static colliders, trigger volumes).
    void AddBody(btRigidBody& body);
    void AddObject(btCollisionObject& object);
    void Remove(btCollisionObject& object);
    // After the object's layer, body tag or trigger flag changed: its pairs are filtered again.
    void Refilter(btCollisionObject& object);
    // Moved a sleeping or static object: its broadphase bounds follow now.
    void UpdateBounds(btCollisionObject& object) { dynamics_->updateSingleAabb(&object); }

    void AddConstraint(btTypedConstraint& constraint, bool collideConnected);
    void RemoveConstraint(btTypedConstraint& constraint) { dynamics_->removeConstraint(&constraint); }

    // One physics step of dt seconds, then the contact events of that step.
    void Step(btScalar dt);
    const ContactTracker& contacts() const { return contacts_; }
    ContactTracker& contacts() { return contacts_; }

    // The nearest collider hit by the ray within maxDistance whose layer is in
    // layerMask; trigger volumes count only when hitTriggers. Infinite distances are fine.
    bool Raycast(const btVector3& origin, const btVector3& direction, btScalar maxDistance, uint32_t layerMask,
                 bool hitTriggers, RayHitData& hit) const;

    // Draws every shape's outline and the contact points as lines.
    void DrawDebug(const LineSink& sink);

private:
    class PairFilter;
    class LineDrawer;
    class Dispatcher;

    LayerMatrix layers_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<PairFilter> filter_;
    ContactTracker contacts_;
};

}  // namespace platform
