/*
 * Turns a fill method, origin and amount into a polygon inside the unit square. Straight fills
 * become a four-point band. Radial fills first get a pivot and start angle from RadialSweep, then
 * Radial walks the square's outline from the start ray to the end ray, adding the corners it
 * passes. The pivot comes first in the radial result, so the points can be drawn as a fan.
 */
#include "platform/ui/ImageFill.h"

#include <cmath>

namespace platform {

namespace {

// The start angle is already chosen for the direction of travel, while the span is unsigned;
// Radial applies the sign.
struct Sweep {
    Vector2 centre;
    float start;  // degrees, counter-clockwise from +x
    float span;   // degrees covered by a full fill
};

Sweep RadialSweep(FillMethod method, int origin, bool clockwise) {
    // Masking keeps the table index in 0..3 for whatever origin is passed.
    const int o = origin & 3;
    switch (method) {
        case FillMethod::Radial90: {
            static constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float cw[4] = {90, 0, -90, 180}, ccw[4] = {0, -90, 180, 90};
            return {corners[o], clockwise ? cw[o] : ccw[o], 90};
        }
        case FillMethod::Radial180: {
            static constexpr Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float cw[4] = {180, 90, 0, -90}, ccw[4] = {0, -90, -180, 90};
            return {edges[o], clockwise ? cw[o] : ccw[o], 180};
        }
        default: {
            // One table serves both directions, because a full turn ends on the ray it began on.
            static constexpr float starts[4] = {-90, 0, 90, 180};
            return {{0.5f, 0.5f}, starts[o], 360};
        }
    }
}

// Where a ray from c at the given angle leaves the unit square.
Vector2 BoundaryPoint(const Vector2& c, float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const Vector2 d(std::cos(rad), std::sin(rad));
    // The nearest side the ray heads for decides the exit. Components close to zero are skipped,
    // as dividing by them would give meaningless distances.
    float t = Mathf::Infinity;
    if (d.x > 1e-6f) t = Mathf::Min(t, (1.0f - c.x) / d.x);
    if (d.x < -1e-6f) t = Mathf::Min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = Mathf::Min(t, (1.0f - c.y) / d.y);
    if (d.y < -1e-6f) t = Mathf::Min(t, -c.y / d.y);
    const Vector2 p = c + d * t;
    return {Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
}

// Half a clockwise Radial360 from the bottom starts at -90 and sweeps 180 degrees. Corners (0,0)
// and (0,1) lie at offsets 45 and 135, so the result is centre, (0.5,0), (0,0), (0,1), (0.5,1). At
// most 7 points are written, within kMaxPoints.
int Radial(const Sweep& s, float amount, bool clockwise, ImageFill::Polygon& out) {
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = s.span * amount;
    int n = 0;
    out[n++] = s.centre;
    out[n++] = BoundaryPoint(s.centre, s.start);
    // Square corners passed on the way, in sweep order.
    std::array<std::pair<float, Vector2>, 4> passed;
    int count = 0;
    static constexpr Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vector2& corner : corners) {
        const Vector2 v = corner - s.centre;
        // A pivot that is itself a corner has no direction to measure.
        if (v.sqrMagnitude() < 1e-12f) continue;
        const float angle = std::atan2(v.y, v.x) * Mathf::Rad2Deg;
        const float offset = Mathf::Repeat(direction * (angle - s.start), 360.0f);
        // Corners on the start or end ray are left out, since BoundaryPoint already supplies those
        // points.
        if (offset <= 1e-3f || offset >= sweep - 1e-3f) continue;
        int at = count++;
        // Insertion sort by offset, because the table order need not match the sweep.
        while (at > 0 && passed[size_t(at - 1)].first > offset) {
            passed[size_t(at)] = passed[size_t(at - 1)];
            --at;
        }
        passed[size_t(at)] = {offset, corner};
    }
    for (int i = 0; i < count; ++i) out[size_t(n++)] = passed[size_t(i)].second;
    out[size_t(n++)] = BoundaryPoint(s.centre, s.start + direction * sweep);
    return n;
}

int Band(bool vertical, bool fromFar, float amount, ImageFill::Polygon& out) {
    const float lo = fromFar ? 1.0f - amount : 0.0f;
    const float hi = fromFar ? 1.0f : amount;
    if (vertical) {
        out = {Vector2(0, lo), Vector2(1, lo), Vector2(1, hi), Vector2(0, hi)};
    } else {
        out = {Vector2(lo, 0), Vector2(hi, 0), Vector2(hi, 1), Vector2(lo, 1)};
    }
    return 4;
}

}  // namespace

int ImageFill::Visible(FillMethod method, int origin, float amount, bool clockwise, Polygon& out) {
    amount = Mathf::Clamp01(amount);
    // Returns before writing, so out keeps its old contents when the count is 0.
    if (amount <= 0.0f) return 0;
    switch (method) {
        case FillMethod::Horizontal: return Band(false, (origin & 1) == 1, amount, out);
        case FillMethod::Vertical: return Band(true, (origin & 1) == 1, amount, out);
        default: return Radial(RadialSweep(method, origin, clockwise), amount, clockwise, out);
    }
}

}  // namespace platform
