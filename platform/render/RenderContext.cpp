/*
 * Derives the camera axes from a pass's matrices, along with the planes that the sphere tests use
 * for culling, for the view and the shadow map alike.
 */
#include "platform/render/RenderContext.h"

namespace platform {

namespace {

// Planes of the clip volume -w <= x, y, z <= w of `m`, pulled back to world space.
std::array<Vector4, 6> ClipPlanes(const Matrix4x4& m) {
    std::array<Vector4, 6> planes;
    Vector4 rows[4] = {m.GetRow(0), m.GetRow(1), m.GetRow(2), m.GetRow(3)};
    for (int axis = 0; axis < 3; ++axis) {
        // x >= -w means that row 3 plus row 0, dotted with the point, is >= 0, so sums and
        // differences of rows are the planes.
        planes[size_t(axis * 2)] = rows[3] + rows[axis];
        planes[size_t(axis * 2 + 1)] = rows[3] - rows[axis];
    }
    for (Vector4& p : planes) {
        // Unit normals make the plane value a distance that Inside can compare with the radius: a
        // centre 0.5 outside with radius 1 gives -0.5, so the sphere stays.
        float length = Vector3(p.x, p.y, p.z).magnitude();
        if (length > 0.0f) p = p / length;
    }
    return planes;
}

bool Inside(const std::array<Vector4, 6>& planes, const Vector3& centre, float radius) {
    for (const Vector4& p : planes)
        if (p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w < -radius) return false;
    return true;
}

}  // namespace

RenderContext RenderContext::For(ScenePass& pass) {
    const PassSettings& s = pass.settings;
    Matrix4x4 cameraToWorld = s.view.inverse();
    RenderContext c{pass, cameraToWorld.GetPosition(), cameraToWorld.MultiplyVector(Vector3::right).normalized(),
                    cameraToWorld.MultiplyVector(Vector3::up).normalized(), ClipPlanes(s.projection * s.view), {}};
    if (s.shadow.enabled) c.shadowBox = ClipPlanes(s.shadow.viewProj);
    return c;
}

bool RenderContext::SphereVisible(const Vector3& centre, float radius) const {
    return Inside(frustum, centre, radius);
}

bool RenderContext::CastsShadow(const Vector3& centre, float radius) const {
    // shadowBox is filled only when shadows are on, so that test comes first.
    return pass.settings.shadow.enabled && Inside(shadowBox, centre, radius);
}

}  // namespace platform
