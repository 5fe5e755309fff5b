#pragma once
// Collision shapes for colliders, and the tags by which the physics world knows
// what a Bullet object or shape stands for:
//   object user index  = its physics layer (0..31),
//   object user index2 = the body it belongs to (0 for a collider without a body),
//   shape user index   = the collider id (-1: no collider), shape user pointer = its PhysicMaterial.
// A body with several colliders has a compound shape whose children carry the tags.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace platform {

class PhysicMaterial;

// Sizes are taken as lengths: negative values count as positive, and sizes
// below kMinimumSize are raised to it so Bullet never sees an empty shape.
inline constexpr btScalar kMinimumSize = btScalar(1e-4);

std::unique_ptr<btCollisionShape> MakeBoxShape(const btVector3& halfExtents);
std::unique_ptr<btCollisionShape> MakeSphereShape(btScalar radius);
// `height` runs tip to tip (a capsule no taller than its width is a sphere);
// `axis` 0, 1, 2 = along X, Y, Z.
std::unique_ptr<btCollisionShape> MakeCapsuleShape(btScalar radius, btScalar height, int axis);
// The convex hull of the points (at least one).
std::unique_ptr<btCollisionShape> MakeConvexHullShape(const std::vector<btVector3>& points);

// The shape of a body without colliders: it falls and takes forces, but touches nothing.
btCollisionShape& EmptyShape();

void TagShape(btCollisionShape& shape, int colliderId, const PhysicMaterial* material);
inline int ColliderIdOf(const btCollisionShape& shape) { return shape.getUserIndex(); }
inline const PhysicMaterial* MaterialOf(const btCollisionShape& shape) {
    return static_cast<const PhysicMaterial*>(shape.getUserPointer());
}

void TagObject(btCollisionObject& object, int layer, int body);
inline int LayerOf(const btCollisionObject& object) { return object.getUserIndex(); }
inline int BodyOf(const btCollisionObject& object) { return object.getUserIndex2(); }
inline bool IsTrigger(const btCollisionObject& object) {
    return (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// The collider a contact point or ray hit on `object` belongs to: the compound
// child at `childIndex`, or the object's own shape; -1 when it has none.
int ColliderIdAt(const btCollisionObject& object, int childIndex);

}  // namespace platform
