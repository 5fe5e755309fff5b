/*
 * Expands a polyline into left and right edge points with a colour per point, then adds them to
 * the world pass as one strip.
 */
#include "platform/render/LineStrip.h"

namespace platform {

void AddLineStrip(RenderContext& context, const std::vector<Vector3>& points, const LineStyle& style,
                  const Color& tint, const Texture* texture) {
    const size_t n = points.size();
    if (n < 2) return;
    // Per-frame scratch, kept between calls.
    static std::vector<Vector3> left, right;
    static std::vector<Color> colors;
    left.resize(n);
    right.resize(n);
    colors.resize(n);
    for (size_t i = 0; i < n; ++i) {
        float t = float(i) / float(n - 1);
        // The direction runs between both neighbours, which smooths corners; the end points use
        // their single neighbour.
        Vector3 along = points[i == n - 1 ? i : i + 1] - points[i == 0 ? 0 : i - 1];
        Vector3 toCamera = context.cameraPosition - points[i];
        Vector3 across = Vector3::Cross(along, toCamera).normalized();
        // The cross product vanishes when points coincide or the line heads straight at the
        // camera, so camera up keeps the width.
        if (across.sqrMagnitude() == 0.0f) across = context.cameraUp;
        float half = 0.5f * (style.startWidth + (style.endWidth - style.startWidth) * t);
        left[i] = points[i] - across * half;
        right[i] = points[i] + across * half;
        colors[i] = Color::LerpUnclamped(style.startColor, style.endColor, t) * tint;
    }
    context.pass.world.AddStrip(left, right, colors, texture);
}

}  // namespace platform
