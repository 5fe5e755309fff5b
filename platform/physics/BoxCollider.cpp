/*
 * Keeps a box's full edge lengths and builds its shape from scaled halves: at unit scale, (2, 4,
 * 6) becomes (1, 2, 3).
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/CollisionShapes.h"

namespace platform {

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    return MakeBoxShape(ToBullet(Vector3::Scale(size_, scale) * 0.5f));
}

}  // namespace platform
