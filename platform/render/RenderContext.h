#pragma once
// What a renderer needs to add itself to one camera's pass: the pass and the
// camera's position and screen-aligned axes (billboards and lines face it),
// the view frustum for culling, and the box the sun's shadow map covers (what
// lies outside it casts nothing the map can show).
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/render/DrawList.h"

#include <array>

namespace platform {

struct RenderContext {
    ScenePass& pass;
    Vector3 cameraPosition;
    Vector3 cameraRight;
    Vector3 cameraUp;
    // Inward-facing planes (a, b, c, d with a*x + b*y + c*z + d >= 0 inside).
    std::array<Vector4, 6> frustum;
    std::array<Vector4, 6> shadowBox;  // the same for the shadow map's box (when shadows are on)

    // Builds the context of a pass whose view, projection and shadow settings are set.
    static RenderContext For(ScenePass& pass);
    // False when a sphere lies wholly outside the view.
    bool SphereVisible(const Vector3& centre, float radius) const;
    // True when shadows are on and a sphere reaches into the shadow map's box.
    bool CastsShadow(const Vector3& centre, float radius) const;
};

}  // namespace platform
