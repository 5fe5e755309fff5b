/*
 * Gives index-checked access to a polyline's points and submits the line for drawing. Collect
 * passes world-space points to AddLineStrip, converting them first when they are relative to the
 * object.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

#include <fmt/format.h>

namespace platform {

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error(fmt::format("LineRenderer.SetPosition: index {} outside 0..{}", index, positionCount() - 1));
        return;
    }
    positions[size_t(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error(fmt::format("LineRenderer.GetPosition: index {} outside 0..{}", index, positionCount() - 1));
        return Vector3::zero;
    }
    return positions[size_t(index)];
}

void LineRenderer::Collect(RenderContext& context) const {
    if (positions.size() < 2) return;
    LineStyle style{startWidth, endWidth, startColor, endColor};
    if (useWorldSpace) {
        AddLineStrip(context, positions, style, tint(), texture());
        return;
    }
    // Scratch shared by all line renderers, so its contents last only until the next call. Only
    // points are transformed: the object's scale spreads them out but leaves the ribbon's width
    // unchanged.
    static std::vector<Vector3> world;
    world.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) world[i] = transform().TransformPoint(positions[i]);
    AddLineStrip(context, world, style, tint(), texture());
}

}  // namespace platform
