#pragma once
// Turns a polyline into a camera-facing ribbon (lines and trails): at every
// point the ribbon spans the width across the line, perpendicular to both the
// line and the view direction.
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/RenderContext.h"

#include <vector>

namespace platform {

class Texture;

// `t` in [0, 1] along the line picks the width and colour between start and end.
struct LineStyle {
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
};

void AddLineStrip(RenderContext& context, const std::vector<Vector3>& points, const LineStyle& style,
                  const Color& tint, const Texture* texture);

}  // namespace platform
