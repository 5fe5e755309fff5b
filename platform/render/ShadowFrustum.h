#pragma once
// Where the sun's shadow map looks for one camera: an orthographic box along
// the light that holds the sphere around the camera's view out to a
// distance. The sphere keeps the same size whichever way the camera turns,
// and its centre moves in whole shadow-map texels, so shadow edges stay still
// while the camera follows a runner instead of crawling from frame to frame.
// Casters up to `reach` metres towards the sun (tall houses) stay in the box.
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace platform {

class ShadowFrustum {
public:
    // `view` and `projection` are the camera's; `lightDirection` is where the
    // sunlight travels; `resolution` is the map's size in texels.
    static Matrix4x4 Fit(const Matrix4x4& view, const Matrix4x4& projection, const Vector3& lightDirection,
                         float distance, int resolution, float reach = 60.0f);
};

}  // namespace platform
