#pragma once
// A polyline drawn as a camera-facing ribbon (a balloon's string, a shot's
// aiming line), in world space or in its object's space.
#include "platform/render/LineStrip.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace platform {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    bool useWorldSpace = true;

    int positionCount() const { return int(positions.size()); }
    // New points start at the origin; extra points are dropped.
    void SetPositionCount(int count) { positions.resize(size_t(count < 0 ? 0 : count)); }
    // Out-of-range indices are a development error and change nothing.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(const Color& color) { startColor = endColor = color; }

    void Collect(RenderContext& context) const override;
};

}  // namespace platform
