#pragma once
// Triangle geometry on the CPU: positions, normals, texture coordinates,
// optional vertex colours (empty = white) and an index list. Triangles wind clockwise seen from their front (the
// left-handed convention), so Cross(b - a, c - a) points out of the surface.
// The primitive meshes are generated in code once and shared; headless runs
// use them too (e.g. a random point on a mesh), without any GPU state. Meshes
// of models come from their files (Model). The GPU keeps one copy per `id()`.
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/UniqueId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color32> colors;  // one per vertex, or none
    std::vector<std::uint32_t> triangles;

    int vertexCount() const { return int(vertices.size()); }
    // Unique for the whole run; a copy is a new mesh to the GPU caches.
    std::uint64_t id() const { return id_.value(); }

    // Sizes follow the usual primitives: cube 1 unit, sphere diameter 1,
    // capsule and cylinder 2 high with radius 0.5 along Y, plane 10 x 10 in XZ
    // facing up, quad 1 x 1 in XY facing -Z (towards a default camera).
    static const Mesh& Primitive(PrimitiveType type);

private:
    UniqueId id_;
};

}  // namespace platform
