#pragma once
// A 2D volume in world x/y: a box (a parallelogram once its object is rotated
// or sheared) or a circle. Touching edges do not overlap.
#include "platform/math/Math.h"

#include <array>

namespace platform {

struct Shape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vector2 centre;
    Vector2 halfX;  // box: half of its x side (direction and length)
    Vector2 halfY;  // box: half of its y side
    float radius = 0.0f;

    static Shape2D Box(const Vector2& centre, const Vector2& halfX, const Vector2& halfY);
    static Shape2D Circle(const Vector2& centre, float radius);

    std::array<Vector2, 4> Corners() const;
    bool Contains(const Vector2& point) const;
    // Axis-aligned extent, for a quick rejection.
    Rect BoundingRect() const;
    static bool Overlap(const Shape2D& a, const Shape2D& b);
};

}  // namespace platform
