#pragma once
// Builds the primitive meshes: flat quads and latitude/longitude surfaces of
// revolution around Y (spheres, capsules, cylinder sides).
#include "platform/render/Mesh.h"

#include <functional>

namespace platform {

class MeshBuilder {
public:
    explicit MeshBuilder(std::string name) { mesh_.name = std::move(name); }

    // A grid over the parallelogram origin + u*s + v*t (s, t in 0..1); u is
    // "right" and v "up" for a viewer in front, so it faces Cross(v, u).
    // `divisions` cells along each side; texture coordinates are (s, t).
    void AddGrid(const Vector3& origin, const Vector3& u, const Vector3& v, int divisions = 1);
    // A surface of revolution: `profile(t)` gives (radius, height) for t from the
    // top (0) to the bottom (1), `normalAt(t)` the profile normal as
    // (outward, up). `rings` steps along the profile, `segments` around Y.
    void AddRevolution(const std::function<Vector2(float)>& profile, const std::function<Vector2(float)>& normalAt,
                       int rings, int segments);
    // A flat disc at height y facing up (+1) or down (-1).
    void AddDisc(float radius, float y, float facing, int segments);

    Mesh Build() { return std::move(mesh_); }

private:
    std::uint32_t AddVertex(const Vector3& p, const Vector3& n, const Vector2& uv);
    // Adds the triangle so that it faces `outward` (flips the winding if needed).
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outward);

    Mesh mesh_;
};

}  // namespace platform
