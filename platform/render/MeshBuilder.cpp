/*
 * Assembles a Mesh from grids, surfaces of revolution and discs. Each shape appends its vertices
 * first, then joins them by index through AddTriangle, which fixes the winding, so several shapes
 * can be combined in one mesh.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>

namespace platform {
namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
}

std::uint32_t MeshBuilder::AddVertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
    mesh_.vertices.push_back(p);
    mesh_.normals.push_back(n);
    mesh_.uv.push_back(uv);
    return std::uint32_t(mesh_.vertices.size() - 1);
}

// Callers may give corners in either order: if the face's cross product points away from outward,
// two corners are swapped. Only the direction of outward matters, not its length.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outward) {
    const auto& v = mesh_.vertices;
    Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
    if (face.sqrMagnitude() < 1e-14f) return;  // degenerate (a pole of a sphere)
    if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
    mesh_.triangles.insert(mesh_.triangles.end(), {a, b, c});
}

void MeshBuilder::AddGrid(const Vector3& origin, const Vector3& u, const Vector3& v, int divisions) {
    // The argument order decides the facing: u along X and v along Z give a normal along +Y.
    // Swapping u and v turns the grid over.
    Vector3 normal = Vector3::Cross(v, u).normalized();
    std::uint32_t first = std::uint32_t(mesh_.vertices.size());
    // divisions must be at least 1, as it is a divisor below. One division gives vertices 0 to 3
    // and triangles 0, 1, 3 and 0, 3, 2.
    const int n = divisions + 1;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            float s = float(i) / float(divisions);
            float t = float(j) / float(divisions);
            AddVertex(origin + u * s + v * t, normal, {s, t});
        }
    }
    for (int j = 0; j < divisions; ++j) {
        for (int i = 0; i < divisions; ++i) {
            std::uint32_t a = first + std::uint32_t(j * n + i);
            AddTriangle(a, a + 1, a + std::uint32_t(n) + 1, normal);
            AddTriangle(a, a + std::uint32_t(n) + 1, a + std::uint32_t(n), normal);
        }
    }
}

// Sweeps a profile around the Y axis. For t from 0 to 1, profile returns (radius, height) and
// normalAt returns the normal's (radial, vertical) parts.
void MeshBuilder::AddRevolution(const std::function<Vector2(float)>& profile,
                                const std::function<Vector2(float)>& normalAt, int rings, int segments) {
    std::uint32_t first = std::uint32_t(mesh_.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        float t = float(r) / float(rings);
        Vector2 p = profile(t);
        Vector2 n = normalAt(t);
        // The last column repeats the first position with u = 1, so the texture does not run
        // backwards across the seam; 16 segments make 17 vertices per ring.
        for (int s = 0; s <= segments; ++s) {
            float a = kTwoPi * float(s) / float(segments);
            Vector3 radial(std::sin(a), 0.0f, std::cos(a));
            AddVertex({radial.x * p.x, p.y, radial.z * p.x}, (radial * n.x + Vector3(0, n.y, 0)).normalized(),
                      {float(s) / float(segments), 1.0f - t});
        }
    }
    const std::uint32_t stride = std::uint32_t(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            std::uint32_t a = first + std::uint32_t(r) * stride + std::uint32_t(s);
            std::uint32_t b = a + stride;
            const auto& n = mesh_.normals;
            // The summed corner normals serve as the outward direction. At a pole a whole ring
            // shares one point, and AddTriangle drops the flat triangle there.
            AddTriangle(a, b, b + 1, n[a] + n[b] + n[b + 1]);
            AddTriangle(a, b + 1, a + 1, n[a] + n[b + 1] + n[a + 1]);
        }
    }
}

// The normal is not normalised, so facing should be 1 for up or -1 for down.
void MeshBuilder::AddDisc(float radius, float y, float facing, int segments) {
    Vector3 normal(0.0f, facing, 0.0f);
    std::uint32_t centre = AddVertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        float a = kTwoPi * float(s) / float(segments);
        AddVertex({std::sin(a) * radius, y, std::cos(a) * radius}, normal,
                  {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    for (int s = 0; s < segments; ++s) {
        // Relies on the rim following the centre directly. With 16 segments the last triangle uses
        // centre + 16 and centre + 17, the repeated first rim point.
        AddTriangle(centre, centre + 1 + std::uint32_t(s), centre + 2 + std::uint32_t(s), normal);
    }
}

}  // namespace platform
