/*
 * Builds a sphere shape from a radius and the object's scale.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/CollisionShapes.h"

#include <algorithm>
#include <cmath>

namespace platform {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    // Mirrored scales count by size: radius 0.5 under (-2, 1, 1) gives 1.
    const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return MakeSphereShape(radius_ * s);
}

}  // namespace platform
