/*
 * Builds boxes and circles and tests them for containing a point or overlapping. Overlap first
 * compares bounding rectangles, then chooses the exact test by kind: centre distance for two
 * circles, nearest edge point for a circle and a box, and separating axes for two boxes.
 */
#include "platform/ui/Shape2D.h"

#include <cmath>

namespace platform {

namespace {

// Signed area spanned by the two vectors; zero when they are parallel.
float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

// Whether the projections of two boxes onto an axis overlap (strictly).
bool OverlapOn(const Vector2& axis, const std::array<Vector2, 4>& a, const std::array<Vector2, 4>& b) {
    float aMin = Mathf::Infinity, aMax = Mathf::NegativeInfinity, bMin = Mathf::Infinity, bMax = Mathf::NegativeInfinity;
    for (const Vector2& p : a) {
        const float d = Vector2::Dot(axis, p);
        aMin = Mathf::Min(aMin, d);
        aMax = Mathf::Max(aMax, d);
    }
    for (const Vector2& p : b) {
        const float d = Vector2::Dot(axis, p);
        bMin = Mathf::Min(bMin, d);
        bMax = Mathf::Max(bMax, d);
    }
    // Strict on both sides: ranges of 0..2 and 2..5 only touch and do not count.
    return aMax > bMin && bMax > aMin;
}

bool BoxesOverlap(const Shape2D& a, const Shape2D& b) {
    const auto ca = a.Corners();
    const auto cb = b.Corners();
    // Two convex shapes are apart exactly when some side's normal separates their projections.
    // Opposite sides are parallel, so two normals per box are enough, and their length does not
    // matter. A side of zero length gives a zero axis, on which nothing overlaps, so such a box
    // overlaps no other box.
    for (const Vector2& side : {a.halfX, a.halfY, b.halfX, b.halfY})
        if (!OverlapOn(Vector2::Perpendicular(side), ca, cb)) return false;
    return true;
}

Vector2 ClosestOnSegment(const Vector2& p, const Vector2& s, const Vector2& e) {
    const Vector2 d = e - s;
    const float len = d.sqrMagnitude();
    // A segment of zero length has no direction, so its start point is used.
    const float t = len > 0.0f ? Mathf::Clamp01(Vector2::Dot(p - s, d) / len) : 0.0f;
    return s + d * t;
}

bool CircleBoxOverlap(const Shape2D& circle, const Shape2D& box) {
    // A circle deep inside the box may reach none of its edges, so the edge loop alone would miss
    // it.
    if (box.Contains(circle.centre)) return true;
    const auto c = box.Corners();
    const float r2 = circle.radius * circle.radius;
    for (size_t i = 0; i < 4; ++i)
        if ((ClosestOnSegment(circle.centre, c[i], c[(i + 1) % 4]) - circle.centre).sqrMagnitude() < r2) return true;
    return false;
}

}  // namespace

Shape2D Shape2D::Box(const Vector2& centre, const Vector2& halfX, const Vector2& halfY) {
    Shape2D s;
    s.kind = Kind::Box;
    s.centre = centre;
    s.halfX = halfX;
    s.halfY = halfY;
    return s;
}

Shape2D Shape2D::Circle(const Vector2& centre, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.centre = centre;
    s.radius = std::fabs(radius);
    return s;
}

// The corners run round the outline, each next to the one after it; CircleBoxOverlap relies on
// this order to form the edges.
std::array<Vector2, 4> Shape2D::Corners() const {
    return {centre - halfX - halfY, centre + halfX - halfY, centre + halfX + halfY, centre - halfX + halfY};
}

bool Shape2D::Contains(const Vector2& point) const {
    if (kind == Kind::Circle) return (point - centre).sqrMagnitude() < radius * radius;
    // Coordinates of the point along the two sides (a parallelogram basis).
    const float det = Cross(halfX, halfY);
    // Parallel or zero sides enclose no area, and dividing by det would be meaningless.
    if (std::fabs(det) < 1e-12f) return false;
    const Vector2 d = point - centre;
    // Solves d = u * halfX + v * halfY. For halfX (2, 0), halfY (0, 1) and d (1, 0.5), det is 2
    // and both u and v are 0.5, so the point is inside.
    const float u = Cross(d, halfY) / det;
    const float v = Cross(halfX, d) / det;
    return std::fabs(u) < 1.0f && std::fabs(v) < 1.0f;
}

Rect Shape2D::BoundingRect() const {
    if (kind == Kind::Circle) return Rect(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
    // The farthest corner on each axis adds both half sides: (1, 1) and (-1, 1) give an extent of
    // (2, 2).
    const Vector2 extent(std::fabs(halfX.x) + std::fabs(halfY.x), std::fabs(halfX.y) + std::fabs(halfY.y));
    return Rect(centre - extent, extent * 2.0f);
}

bool Shape2D::Overlap(const Shape2D& a, const Shape2D& b) {
    if (!a.BoundingRect().Overlaps(b.BoundingRect())) return false;
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        const float r = a.radius + b.radius;
        return (a.centre - b.centre).sqrMagnitude() < r * r;
    }
    if (a.kind == Kind::Circle) return CircleBoxOverlap(a, b);
    if (b.kind == Kind::Circle) return CircleBoxOverlap(b, a);
    return BoxesOverlap(a, b);
}

}  // namespace platform
