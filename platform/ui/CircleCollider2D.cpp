/*
 * Builds the world circle; absolute scales keep a mirrored object's radius positive, so radius 0.5
 * at scale (-2, 1) becomes 1.
 */
#include "platform/ui/CircleCollider2D.h"

#include "platform/scene/Transform.h"

#include <cmath>

namespace platform {

Shape2D CircleCollider2D::WorldShape() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    return Shape2D::Circle(Vector2(t.TransformPoint(Vector3(offset))),
                           radius * Mathf::Max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace platform
