/*
 * Builds the matrix that takes world points into the sun's shadow map for one camera. The visible
 * part of the camera's frustum is wrapped in a sphere, the sphere's centre is moved into the
 * light's frame and snapped to the texel grid, and an orthographic box is put around it.
 */
#include "platform/render/ShadowFrustum.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Sphere {
    Vector3 centre;
    float radius = 0.0f;
};

// The camera's view volume from its near plane to `distance` ahead, as a sphere.
Sphere NearView(const Matrix4x4& view, const Matrix4x4& projection, float distance) {
    const Matrix4x4 toWorld = (projection * view).inverse();
    const Matrix4x4 cameraToWorld = view.inverse();
    const Vector3 eye = cameraToWorld.GetPosition();
    const Vector3 forward = cameraToWorld.MultiplyVector(Vector3::forward).normalized();
    Vector3 corners[8];
    int n = 0;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f}) {
            Vector3 nearPoint = toWorld.MultiplyPoint({x, y, -1.0f});
            Vector3 farPoint = toWorld.MultiplyPoint({x, y, 1.0f});
            float nearDepth = Vector3::Dot(nearPoint - eye, forward);
            float farDepth = Vector3::Dot(farPoint - eye, forward);
            // Depth grows evenly along a frustum edge, so a fraction of the edge gives the cut
            // point. With near 1, far 101 and distance 51, t is 0.5; a distance past the far plane
            // clamps to 1 and keeps the whole edge.
            float t = farDepth > nearDepth ? std::clamp((distance - nearDepth) / (farDepth - nearDepth), 0.0f, 1.0f) : 1.0f;
            corners[n++] = nearPoint;
            corners[n++] = nearPoint + (farPoint - nearPoint) * t;
        }
    Sphere s;
    for (const Vector3& c : corners) s.centre += c / 8.0f;
    for (const Vector3& c : corners) s.radius = std::max(s.radius, (c - s.centre).magnitude());
    s.radius = std::ceil(s.radius);  // whole metres: the texel size only changes in steps
    return s;
}

}  // namespace

Matrix4x4 ShadowFrustum::Fit(const Matrix4x4& view, const Matrix4x4& projection, const Vector3& lightDirection,
                             float distance, int resolution, float reach) {
    const Sphere s = NearView(view, projection, distance);
    const Vector3 light = lightDirection.normalized();
    // Within about 8 degrees of vertical the light is nearly parallel to the usual up vector,
    // which could not fix the frame's roll, so another axis is used.
    const Vector3 up = std::abs(light.y) > 0.99f ? Vector3::forward : Vector3::up;
    // The light's own frame through the world origin; the centre snaps to texels in it.
    const Matrix4x4 lightView = Matrix4x4::LookAt(Vector3::zero, light, up).inverse();
    // World size of one texel: radius 32 at resolution 1024 gives 0.0625, and a centre x of 10.1
    // then snaps down to 10.0625.
    const float texel = 2.0f * s.radius / float(resolution);
    Vector3 c = lightView.MultiplyPoint3x4(s.centre);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    // Only the near side, towards the sun, is extended by `reach`; snapping z is not needed
    // because it does not shift the texel grid.
    const Matrix4x4 box = Matrix4x4::Ortho(c.x - s.radius, c.x + s.radius, c.y - s.radius, c.y + s.radius,
                                           c.z - s.radius - reach, c.z + s.radius);
    return box * lightView;
}

}  // namespace platform
