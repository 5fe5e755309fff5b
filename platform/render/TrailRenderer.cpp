/*
 * Records where an object has been and draws it as a line strip. AdvanceAll ages and extends the
 * trails that OnEnable registered, and Collect later turns the stored points into geometry without
 * changing them.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/scene/Transform.h"

#include <algorithm>

namespace platform {
namespace {
std::vector<TrailRenderer*>& LiveTrails() {
    static std::vector<TrailRenderer*> trails;
    return trails;
}
}  // namespace

void TrailRenderer::AddPosition(const Vector3& position) { points_.push_back({position, 0.0f}); }

void TrailRenderer::Advance(float dt) {
    for (Point& p : points_) p.age += dt;
    std::erase_if(points_, [this](const Point& p) { return p.age > time; });
    // A trail that stops emitting still ages, so its remaining points run out instead of freezing.
    if (!emitting) return;
    Vector3 here = transform().position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance) AddPosition(here);
}

void TrailRenderer::AdvanceAll(float dt) {
    for (TrailRenderer* t : LiveTrails()) t->Advance(dt);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    LiveTrails().push_back(this);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    std::erase(LiveTrails(), this);
}

void TrailRenderer::Collect(RenderContext& context) const {
    // One buffer shared by all trails to save allocations, so Collect must not run on two threads
    // at once.
    static std::vector<Vector3> line;
    line.clear();
    // Newest first, so the start width and colour sit at the object.
    if (emitting) line.push_back(transform().position());
    // The newest point often equals the object's position; skipping repeats avoids zero-length
    // segments.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        if (line.empty() || !(line.back() == it->position)) line.push_back(it->position);
    AddLineStrip(context, line, {startWidth, endWidth, startColor, endColor}, tint(), texture());
}

}  // namespace platform
