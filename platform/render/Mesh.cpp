/*
 * Generates the six primitive meshes by describing each as grids, tubes, sphere bands and discs
 * for MeshBuilder. Mesh::Primitive builds them all on its first call and returns references to the
 * stored results.
 */
#include "platform/render/Mesh.h"

#include "platform/render/MeshBuilder.h"

#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int kSegments = 16;

Mesh BuildCube() {
    MeshBuilder b("cube");
    struct Face {
        Vector3 normal, right, up;
    };
    // Cross(up, right) must equal normal in each row, because AddGrid derives the facing from its
    // two edges.
    const Face faces[] = {
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    // Starts at the face's corner: the first row gives (0.5, -0.5, 0.5). Faces share no vertices,
    // so edges stay sharp.
    for (const Face& f : faces) b.AddGrid((f.normal - f.right - f.up) * 0.5f, f.right, f.up);
    return b.Build();
}

// A spherical cap of radius 0.5 centred at height `centre`, polar angle from
// `from` to `to` (0 = straight up).
void AddSphereBand(MeshBuilder& b, float centre, float from, float to, int rings) {
    auto angle = [=](float t) { return from + (to - from) * t; };
    b.AddRevolution([=](float t) { return Vector2(0.5f * std::sin(angle(t)), centre + 0.5f * std::cos(angle(t))); },
                    [=](float t) { return Vector2(std::sin(angle(t)), std::cos(angle(t))); }, rings, kSegments);
}

void AddTube(MeshBuilder& b, float top, float bottom) {
    b.AddRevolution([=](float t) { return Vector2(0.5f, top + (bottom - top) * t); },
                    [](float) { return Vector2(1.0f, 0.0f); }, 1, kSegments);
}

Mesh BuildSphere() {
    MeshBuilder b("sphere");
    AddSphereBand(b, 0.0f, 0.0f, kPi, 12);
    return b.Build();
}

// The caps end at radius 0.5 and heights 0.5 and -0.5, exactly where the tube begins and ends, for
// a total height of 2.
Mesh BuildCapsule() {
    MeshBuilder b("capsule");
    AddSphereBand(b, 0.5f, 0.0f, kPi / 2, 6);
    AddTube(b, 0.5f, -0.5f);
    AddSphereBand(b, -0.5f, kPi / 2, kPi, 6);
    return b.Build();
}

Mesh BuildCylinder() {
    MeshBuilder b("cylinder");
    AddTube(b, 1.0f, -1.0f);
    // The discs bring their own rim vertices, so the rim shades as a hard edge.
    b.AddDisc(0.5f, 1.0f, 1.0f, kSegments);
    b.AddDisc(0.5f, -1.0f, -1.0f, kSegments);
    return b.Build();
}

Mesh BuildPlane() {
    MeshBuilder b("plane");
    // Ten divisions give 121 vertices and 200 triangles.
    b.AddGrid({-5, 0, -5}, {10, 0, 0}, {0, 0, 10}, 10);
    return b.Build();
}

Mesh BuildQuad() {
    MeshBuilder b("quad");
    b.AddGrid({-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0});
    return b.Build();
}

}  // namespace

const Mesh& Mesh::Primitive(PrimitiveType type) {
    // The order must match PrimitiveType, whose value is the index.
    static const std::array<Mesh, 6> meshes = {BuildCube(), BuildSphere(), BuildCapsule(),
                                               BuildCylinder(), BuildPlane(), BuildQuad()};
    return meshes[size_t(type)];
}

}  // namespace platform
