/*
 * Static entry points that translate between the engine's types and the physics world owned by
 * PhysicsSystem. The ray cast overloads all end in the one that takes an origin, a direction and a
 * RaycastHit; it converts the arguments, asks the world, and maps the collider id it gets back to
 * a component. Layer and gravity calls pass through to the same world.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace platform {

Vector3 Physics::gravity() { return FromBullet(PhysicsSystem::Get().world().gravity()); }

void Physics::SetGravity(const Vector3& gravity) { PhysicsSystem::Get().SetGravity(gravity); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // Ignore falls through both tests to false; queriesHitTriggers is consulted just for
    // UseGlobal.
    const bool hitTriggers =
        triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers : triggers == QueryTriggerInteraction::Collide;
    PhysicsSystem& system = PhysicsSystem::Get();
    RayHitData data;
    if (!system.world().Raycast(ToBullet(origin), ToBullet(direction), btScalar(maxDistance), uint32_t(layerMask),
                                hitTriggers, data))
        return false;
    // The world reports a hit by collider id, not by pointer. An id whose slot is empty counts as
    // a miss, and on any miss the caller's hit is left as it was.
    Collider* collider = system.FindCollider(data.colliderId);
    if (!collider) return false;
    Rigidbody* body = collider->attachedRigidbody();
    hit.point = FromBullet(data.point);
    hit.normal = FromBullet(data.normal);
    hit.distance = float(data.distance);
    hit.collider = collider;
    hit.rigidbody = body;
    hit.transform = body ? &body->transform() : &collider->transform();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld& world = PhysicsSystem::Get().world();
    // Edits a copy and hands the whole table back through SetLayers, so the world learns of the
    // change. A layer outside 0 to 31 leaves the table as it was, and GetIgnoreLayerCollision
    // answers true for it.
    LayerMatrix layers = world.layers();
    layers.SetCollides(layer1, layer2, !ignore);
    world.SetLayers(layers);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsSystem::Get().world().layers().Collides(layer1, layer2);
}

void Physics::SetDebugDrawer(DebugDrawer drawer) { PhysicsSystem::Get().SetDebugDrawer(std::move(drawer)); }

}  // namespace platform
