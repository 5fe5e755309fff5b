/*
 * Builds the world box from a transformed centre and two half-edge vectors; those go through
 * TransformVector because they are extents, not positions.
 */
#include "platform/ui/BoxCollider2D.h"

#include "platform/scene/Transform.h"

namespace platform {

Shape2D BoxCollider2D::WorldShape() const {
    const Transform& t = transform();
    const Vector2 centre(t.TransformPoint(Vector3(offset)));
    const Vector2 halfX(t.TransformVector(Vector3(size.x * 0.5f, 0.0f, 0.0f)));
    const Vector2 halfY(t.TransformVector(Vector3(0.0f, size.y * 0.5f, 0.0f)));
    return Shape2D::Box(centre, halfX, halfY);
}

}  // namespace platform
