/*
 * Builds Bullet shapes from sizes of either sign and writes the tags that lead from a Bullet
 * object back to a collider, layer, body and material. The Make functions hand ownership to the
 * caller and leave the shape untagged. TagShape and TagObject fill the user fields, and
 * ColliderIdAt later reads a shape's tag to name the collider behind a contact.
 */
#include "platform/physics/CollisionShapes.h"

#include <algorithm>

namespace platform {

namespace {

btScalar Length(btScalar v) { return std::max(btFabs(v), kMinimumSize); }

// Hulls keep a thin rounded skin: Bullet's default (4 cm) would visibly fatten small props.
constexpr btScalar kHullMargin = btScalar(0.01);

}  // namespace

std::unique_ptr<btCollisionShape> MakeBoxShape(const btVector3& halfExtents) {
    return std::make_unique<btBoxShape>(
        btVector3(Length(halfExtents.x()), Length(halfExtents.y()), Length(halfExtents.z())));
}

std::unique_ptr<btCollisionShape> MakeSphereShape(btScalar radius) {
    return std::make_unique<btSphereShape>(Length(radius));
}

std::unique_ptr<btCollisionShape> MakeCapsuleShape(btScalar radius, btScalar height, int axis) {
    const btScalar r = Length(radius);
    // Bullet wants only the cylindrical part, so both caps come off the height: radius 0.5 and
    // height 2 leave 1, while height 0.8 would give -0.2 and is held at 0, a sphere.
    const btScalar straight = std::max(btFabs(height) - 2 * r, btScalar(0));
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, straight);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, straight);
        default: return std::make_unique<btCapsuleShape>(r, straight);
    }
}

std::unique_ptr<btCollisionShape> MakeConvexHullShape(const std::vector<btVector3>& points) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    // False puts off the bounding box update, which recalcLocalAabb then does once for all points.
    for (const btVector3& p : points) hull->addPoint(p, false);
    hull->optimizeConvexHull();
    hull->recalcLocalAabb();
    return hull;
}

btCollisionShape& EmptyShape() {
    // One instance is shared by every caller, so nobody may delete it.
    static btEmptyShape shape;
    return shape;
}

void TagShape(btCollisionShape& shape, int colliderId, const PhysicMaterial* material) {
    shape.setUserIndex(colliderId);
    shape.setUserPointer(const_cast<PhysicMaterial*>(material));
}

void TagObject(btCollisionObject& object, int layer, int body) {
    object.setUserIndex(layer);
    object.setUserIndex2(body);
}

int ColliderIdAt(const btCollisionObject& object, int childIndex) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (!shape) return -1;
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        // An index outside the compound gives -1, which ContactTracker drops as no collider.
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return -1;
        return ColliderIdOf(*compound->getChildShape(childIndex));
    }
    return ColliderIdOf(*shape);
}

}  // namespace platform
