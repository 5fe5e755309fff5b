#pragma once
// A 2D volume on a UI or sprite object, in world x/y (screen pixels for UI
// under a screen-space canvas). Overlapping volumes are reported once a frame
// after all updates: trigger callbacks when either is a trigger, collision
// callbacks otherwise, each with enter / stay / exit. Callbacks go to the
// enabled components of both volumes' objects (and of their bodies' objects).
// Disabling or destroying a volume ends its contacts with exit callbacks.
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Shape2D.h"

#include <vector>

namespace platform {

class Rigidbody2D;

class Collider2D : public Behaviour {
public:
    bool isTrigger = false;
    Vector2 offset;

    // The body it belongs to: a Rigidbody2D on its object or above.
    Rigidbody2D* attachedRigidbody() const;
    // The volume where it is now.
    virtual Shape2D WorldShape() const = 0;
    bool OverlapPoint(const Vector2& point) const { return WorldShape().Contains(point); }
    bool IsTouching(const Collider2D& other) const { return Shape2D::Overlap(WorldShape(), other.WorldShape()); }

    // Enabled volumes in the order they were enabled.
    static const std::vector<Collider2D*>& allColliders();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
