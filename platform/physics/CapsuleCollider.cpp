/*
 * Holds a capsule's dimensions, announces changes through ShapeChanged() and applies the scale
 * when a shape is built.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/CollisionShapes.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = axis >= 0 && axis <= 2 ? axis : 1;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    const float along = std::fabs(scale[direction_]);
    // The modulo wraps to the other two axes: direction 2 reads components 0 and 1. Absolute
    // values keep mirrored scales positive.
    const float across = std::max(std::fabs(scale[(direction_ + 1) % 3]), std::fabs(scale[(direction_ + 2) % 3]));
    return MakeCapsuleShape(radius_ * across, height_ * along, direction_);
}

}  // namespace platform
