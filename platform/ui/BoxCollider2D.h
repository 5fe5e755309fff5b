#pragma once
// A rectangular 2D volume of `size` around `offset`, in its object's local
// units (it turns and scales with the object).
#include "platform/ui/Collider2D.h"

namespace platform {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    Shape2D WorldShape() const override;
};

}  // namespace platform
