#pragma once
// The visible part of a filled image, in coordinates normalised to its
// rectangle (0..1 on both axes), as a polygon fanned from its first point.
//   Horizontal: origin 0 left, 1 right.   Vertical: origin 0 bottom, 1 top.
//   Radial90: the pivot corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
//   Radial180: the pivot edge 0 bottom, 1 left, 2 top, 3 right.
//   Radial360: the start direction 0 bottom, 1 right, 2 top, 3 left.
// Radial fills sweep clockwise or counter-clockwise from the origin.
#include "platform/math/Math.h"

#include <array>

namespace platform {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

struct ImageFill {
    static constexpr int kMaxPoints = 8;
    using Polygon = std::array<Vector2, kMaxPoints>;

    // Writes the polygon and returns its point count (0 when nothing shows).
    static int Visible(FillMethod method, int origin, float amount, bool clockwise, Polygon& out);
};

}  // namespace platform
