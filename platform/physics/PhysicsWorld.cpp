/*
 * Wraps one Bullet dynamics world: it decides which objects may pair up, steps the simulation,
 * collects trigger overlaps and answers ray casts. A pair passes MayTouch when the broadphase
 * finds its bounds overlapping; the dispatcher's near callback then sends solid pairs to Bullet's
 * narrow phase and trigger pairs to a GJK test. Step hands the resulting manifolds and touches to
 * the contact tracker. The filter's answer lasts as long as the pair does, so a changed layer,
 * body tag or trigger flag takes effect through Refilter or SetLayers.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Log.h"
#include "platform/physics/CollisionShapes.h"
#include "platform/physics/PhysicMaterial.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// A body with no colliders can sit in the world with an empty shape; pairs and rays skip it.
bool HasColliders(const btCollisionObject& o) {
    return o.getCollisionShape() && o.getCollisionShape()->getShapeType() != EMPTY_SHAPE_PROXYTYPE;
}

bool MayTouch(const btCollisionObject& a, const btCollisionObject& b, const LayerMatrix& layers) {
    if (!HasColliders(a) || !HasColliders(b)) return false;
    if (!layers.Collides(LayerOf(a), LayerOf(b))) return false;
    const int bodyA = BodyOf(a), bodyB = BodyOf(b);
    if (bodyA == bodyB) return false;  // the same body, or two colliders without one
    // Comes before the solid rule, so a trigger on kinematic body 3 still meets a collider with
    // body tag 0, a pair the last line would refuse if both were solid.
    if (IsTrigger(a) || IsTrigger(b)) return true;
    return !a.isStaticOrKinematicObject() || !b.isStaticOrKinematicObject();
}

// Friction and bounce of each contact from the two surfaces' materials (the
// shapes involved are compound children where the body has several colliders).
bool CombineSurfaces(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                     const btCollisionObjectWrapper* b, int, int) {
    const PhysicMaterial* ma = MaterialOf(*a->getCollisionShape());
    const PhysicMaterial* mb = MaterialOf(*b->getCollisionShape());
    cp.m_combinedFriction = PhysicMaterial::Friction(ma, mb);
    cp.m_combinedRestitution = PhysicMaterial::Bounce(ma, mb);
    return true;
}

// The ray's far end, cut at the edge of everything in the world so that an
// unlimited ray keeps float precision. False when the ray misses that box.
bool ClipToWorld(const btVector3& origin, const btVector3& dir, btScalar maxDistance, const btVector3& lo,
                 const btVector3& hi, btScalar& farDistance) {
    // Slab test: enter is the latest entry over the three axes, exit the earliest way out. From x
    // = 0 along +x, a box spanning 5 to 10 gives enter 5 and exit 10. Starting enter at 0 makes a
    // box behind the origin a miss.
    btScalar enter = 0, exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces: dividing would blow up, so the origin must already lie
        // between them.
        if (btFabs(dir[axis]) < SIMD_EPSILON) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
            continue;
        }
        btScalar t0 = (lo[axis] - origin[axis]) / dir[axis];
        btScalar t1 = (hi[axis] - origin[axis]) / dir[axis];
        // A negative direction meets the high face first: from 10 going down to a box of 2 to 4,
        // t0 = 8 and t1 = 6 change places.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
    }
    farDistance = exit;
    return enter <= exit;
}

// Closest-hit ray that applies the layer mask and trigger choice per object, before Bullet tests
// its shape, and remembers which compound child was hit.
struct FilteredRay : btCollisionWorld::ClosestRayResultCallback {
    FilteredRay(const btVector3& from, const btVector3& to, uint32_t layerMask, bool hitTriggers)
        : ClosestRayResultCallback(from, to), mask(layerMask), triggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const int layer = LayerOf(*o);
        // The layer is checked before the shift, which is undefined for a negative or too large
        // count. A mask of binary 101 lets layers 0 and 2 through.
        if (!HasColliders(*o) || !LayerMatrix::Valid(layer) || !((mask >> layer) & 1u)) return false;
        return triggers || !IsTrigger(*o);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound, Bullet puts the child's index in m_triangleIndex; a lone shape has no
        // shape info and gives -1. Results arrive only when nearer than the last, so the final
        // value belongs to the closest hit.
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    uint32_t mask;
    bool triggers;
    int child = -1;
};

// Bullet calls the contact-added callback only for contacts where at least one object carries this
// flag, so CombineSurfaces depends on it.
constexpr int kMaterialFlag = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
constexpr int kTreeStack = 4096;

// Calls f(shape, world transform, collider id) for each convex part of the object.
template <class F>
void ForEachPart(const btCollisionObject& o, F&& f) {
    const btCollisionShape* shape = o.getCollisionShape();
    // A lone shape is its own single part. Shapes that are not convex, a nested compound included,
    // are passed over, because the GJK test takes convex shapes only.
    if (!shape->isCompound()) {
        if (shape->isConvex()) f(static_cast<const btConvexShape&>(*shape), o.getWorldTransform(), ColliderIdOf(*shape));
        return;
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        const btCollisionShape* child = compound->getChildShape(i);
        if (child->isConvex())
            f(static_cast<const btConvexShape&>(*child), o.getWorldTransform() * compound->getChildTransform(i),
              ColliderIdOf(*child));
    }
}

// GJK on the shapes' cores, then their margins: exact for spheres and capsules,
// boxes and hulls with edges rounded by their (small) margin.
bool Overlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    btGjkEpaSolver2::sResults r;
    // Distance returns false both when the cores intersect and when GJK fails; the status tells
    // them apart, and a failure counts as no overlap.
    if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, tb.getOrigin() - ta.getOrigin(), r))
        return r.status == btGjkEpaSolver2::sResults::Penetrating;
    // A sphere's core is its centre and its margin the radius: radii 0.5 and 0.3 with centres 0.7
    // apart overlap, since 0.7 <= 0.8.
    return r.distance <= a.getMargin() + b.getMargin();
}

}  // namespace

// Solid pairs take Bullet's narrow phase; trigger pairs only the overlap test.
class PhysicsWorld::Dispatcher : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
        setNearCallback(&Near);
    }
    std::vector<TriggerTouch> triggerTouches;  // this step's, in pair-cache order

private:
    // Runs for each pair in the cache during a step. Trigger pairs return without creating a
    // manifold, so the solver has nothing to push apart.
    static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (!IsTrigger(*a) && !IsTrigger(*b)) {
            defaultNearCallback(pair, dispatcher, info);
            return;
        }
        // The default callback makes this same check for solid pairs; among other things it drops
        // a pair whose objects are both asleep.
        if (!dispatcher.needsCollision(a, b)) return;
        auto& touches = static_cast<Dispatcher&>(dispatcher).triggerTouches;
        ForEachPart(*a, [&](const btConvexShape& sa, const btTransform& ta, int idA) {
            ForEachPart(*b, [&](const btConvexShape& sb, const btTransform& tb, int idB) {
                // Touches are per collider, not per object: a two-part body wholly inside a
                // one-part trigger adds two entries.
                if (Overlap(sa, ta, sb, tb)) touches.push_back({idA, idB});
            });
        });
    }
};

// Replaces Bullet's own group and mask test. It is asked when a pair is about to enter the cache,
// not again while the pair stays there. It holds a reference to the world's matrix, so an
// assignment to layers_ reaches it without reinstalling.
class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return MayTouch(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                        *static_cast<const btCollisionObject*>(p1->m_clientObject), layers_);
    }

private:
    const LayerMatrix& layers_;
};

class PhysicsWorld::LineDrawer : public btIDebugDraw {
public:
    explicit LineDrawer(const LineSink& sink) : sink_(sink) {}
    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        sink_(from, to, color);
    }
    void drawContactPoint(const btVector3& point, const btVector3& normal, btScalar, int,
                          const btVector3& color) override {
        sink_(point, point + normal * btScalar(0.1), color);
    }
    void reportErrorWarning(const char* text) override { Log::Dev(text); }
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { mode_ = mode; }
    int getDebugMode() const override { return mode_; }

private:
    const LineSink& sink_;
    int mode_ = DBG_DrawWireframe | DBG_DrawContactPoints | DBG_DrawConstraints;
};

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<Dispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get())),
      filter_(std::make_unique<PairFilter>(layers_)) {
    // This hook is a global of Bullet's, shared by all worlds in the process; each new world sets
    // the same function again.
    gContactAddedCallback = &CombineSurfaces;
    // Must be in place before the first object is added, since adding one can already create
    // pairs.
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Sleeping and static objects keep their bounds until they are moved (UpdateBounds).
    dynamics_->setForceUpdateAllAabbs(false);
    // The broadphase's tree walks grow a work stack on demand; room made now keeps steps free of allocations.
    for (btDbvt& set : broadphase_->m_sets) set.m_stkStack.reserve(kTreeStack);
    dynamics_->setGravity(btVector3(0, btScalar(-9.81), 0));
}

PhysicsWorld::~PhysicsWorld() {
    // Constraints go first because they refer to the bodies. Both loops run backwards: Bullet
    // fills a removed slot with the last element, so a forward loop would skip some.
    for (int i = dynamics_->getNumConstraints() - 1; i >= 0; --i)
        dynamics_->removeConstraint(dynamics_->getConstraint(i));
    for (int i = dynamics_->getNumCollisionObjects() - 1; i >= 0; --i)
        dynamics_->removeCollisionObject(dynamics_->getCollisionObjectArray()[i]);
}

void PhysicsWorld::SetLayers(const LayerMatrix& layers) {
    // Refreshing drops and rebuilds the pairs of the whole world, so an equal matrix is not worth
    // it.
    if (layers == layers_) return;
    // Must come before the loop: refreshing an object looks for its pairs again at once, and the
    // filter has to see the new matrix by then.
    layers_ = layers;
    for (int i = 0; i < dynamics_->getNumCollisionObjects(); ++i)
        dynamics_->refreshBroadphaseProxy(dynamics_->getCollisionObjectArray()[i]);
}

void PhysicsWorld::AddBody(btRigidBody& body) {
    // The flag is added to the existing ones, so kinematic or trigger flags set by the caller
    // survive.
    body.setCollisionFlags(body.getCollisionFlags() | kMaterialFlag);
    // Bodies never sleep: contacts and triggers then answer every step the same way.
    body.forceActivationState(DISABLE_DEACTIVATION);
    dynamics_->addRigidBody(&body);
}

void PhysicsWorld::AddObject(btCollisionObject& object) {
    object.setCollisionFlags(object.getCollisionFlags() | kMaterialFlag);
    // A collider without a body stands still until moved; one riding a body moves every step.
    object.forceActivationState(BodyOf(object) == 0 ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    dynamics_->addCollisionObject(&object);
}

void PhysicsWorld::Remove(btCollisionObject& object) {
    // Rigid bodies need their own call, which also takes them off the dynamics world's list of
    // moving bodies; upcast gives null for plain objects.
    if (btRigidBody* body = btRigidBody::upcast(&object))
        dynamics_->removeRigidBody(body);
    else
        dynamics_->removeCollisionObject(&object);
}

void PhysicsWorld::Refilter(btCollisionObject& object) { dynamics_->refreshBroadphaseProxy(&object); }

void PhysicsWorld::AddConstraint(btTypedConstraint& constraint, bool collideConnected) {
    // Bullet's flag has the opposite sense: true switches off collisions between the two linked
    // bodies.
    dynamics_->addConstraint(&constraint, !collideConnected);
}

void PhysicsWorld::Step(btScalar dt) {
    // The near callback only appends, so touches left from the last step would otherwise be
    // reported again.
    dispatcher_->triggerTouches.clear();
    dynamics_->stepSimulation(dt, 0);
    contacts_.Update(*dispatcher_, dispatcher_->triggerTouches);
}

bool PhysicsWorld::Raycast(const btVector3& origin, const btVector3& direction, btScalar maxDistance,
                           uint32_t layerMask, bool hitTriggers, RayHitData& hit) const {
    // A direction near zero cannot be normalized. Writing the distance test as a negation also
    // turns away NaN.
    if (direction.length2() < SIMD_EPSILON || !(maxDistance > 0)) return false;
    const btVector3 dir = direction.normalized();
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    const btVector3 pad(1, 1, 1);  // a hit on the very edge of the world still counts
    lo -= pad;
    hi += pad;
    btScalar reach = 0;
    // The min turns an infinite distance into the largest finite one before clipping.
    if (!ClipToWorld(origin, dir, std::min(maxDistance, std::numeric_limits<btScalar>::max()), lo, hi, reach))
        return false;
    const btVector3 to = origin + dir * reach;
    FilteredRay ray(origin, to, layerMask, hitTriggers);
    dynamics_->rayTest(origin, to, ray);
    if (!ray.hasHit()) return false;
    // The fraction is relative to the clipped ray, not to maxDistance: with reach 50, a hit at 0.2
    // lies 10 units away.
    hit.distance = ray.m_closestHitFraction * reach;
    hit.point = origin + dir * hit.distance;
    hit.normal = ray.m_hitNormalWorld.normalized();
    hit.object = ray.m_collisionObject;
    hit.colliderId = ColliderIdAt(*ray.m_collisionObject, ray.child);
    return true;
}

void PhysicsWorld::DrawDebug(const LineSink& sink) {
    LineDrawer drawer(sink);
    dynamics_->setDebugDrawer(&drawer);
    dynamics_->debugDrawWorld();
    // The drawer lives on this stack frame, so the world must let go of it before returning.
    dynamics_->setDebugDrawer(nullptr);
}

}  // namespace platform
