#include "platform/render/RenderContext.h"

namespace platform {

RenderContext RenderContext::For(ScenePass& pass) {
    const Matrix4x4& view = pass.settings.view;
    Matrix4x4 cameraToWorld = view.inverse();
    RenderContext c{pass, cameraToWorld.GetPosition(), cameraToWorld.MultiplyVector(Vector3::right).normalized(),
                    cameraToWorld.MultiplyVector(Vector3::up).normalized(), {}};
    // Planes of the clip volume -w <= x, y, z <= w, pulled back to world space.
    Matrix4x4 m = pass.settings.projection * view;
    Vector4 rows[4] = {m.GetRow(0), m.GetRow(1), m.GetRow(2), m.GetRow(3)};
    for (int axis = 0; axis < 3; ++axis) {
        c.frustum[size_t(axis * 2)] = rows[3] + rows[axis];
        c.frustum[size_t(axis * 2 + 1)] = rows[3] - rows[axis];
    }
    for (Vector4& p : c.frustum) {
        float length = Vector3(p.x, p.y, p.z).magnitude();
        if (length > 0.0f) p = p / length;
    }
    return c;
}

bool RenderContext::SphereVisible(const Vector3& centre, float radius) const {
    for (const Vector4& p : frustum)
        if (p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w < -radius) return false;
    return true;
}

}  // namespace platform
