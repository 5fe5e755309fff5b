#pragma once
// A sphere collider. Under a non-uniform scale it keeps its round shape and
// takes the largest of the three scale factors, so it still encloses what it covers.
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    // May change at any time (a ball that grows at its kick): the new size holds from the next step.
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace platform
