#pragma once
// A round 2D volume of `radius` around `offset`, in its object's local units
// (scaled by the larger of the object's x and y scale).
#include "platform/ui/Collider2D.h"

namespace platform {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Shape2D WorldShape() const override;
};

}  // namespace platform
