#pragma once
// A ribbon behind a moving object: while emitting it records the object's
// position whenever it has moved `minVertexDistance`, and each point fades
// out `time` seconds (game time) after it was laid. The newest end follows
// the object. Code may also lay points itself (AddPosition) and Clear().
#include "platform/render/LineStrip.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace platform {

class TrailRenderer : public Renderer {
public:
    float time = 5.0f;  // seconds a point lives; may be infinity
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Color startColor = Color::white;
    Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void SetWidth(float width) { startWidth = endWidth = width; }
    void Clear() { points_.clear(); }
    void AddPosition(const Vector3& position);
    int positionCount() const { return int(points_.size()); }
    Vector3 GetPosition(int index) const { return points_.at(size_t(index)).position; }

    // Ages the points by `dt` and lays a new one if the object moved far enough.
    void Advance(float dt);
    // Advances every enabled trail (the engine's animation phase).
    static void AdvanceAll(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Collect(RenderContext& context) const override;

private:
    struct Point {
        Vector3 position;
        float age = 0.0f;
    };
    std::vector<Point> points_;  // oldest first
};

}  // namespace platform
