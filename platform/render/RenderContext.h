#pragma once
// What a renderer needs to add itself to one camera's pass: the pass and the
// camera's position and screen-aligned axes (billboards and lines face it),
// and the view frustum for culling.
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

    // Builds the context of a pass whose view and projection are set.
    static RenderContext For(ScenePass& pass);
    // False when a sphere lies wholly outside the view.
    bool SphereVisible(const Vector3& centre, float radius) const;
};

}  // namespace platform
