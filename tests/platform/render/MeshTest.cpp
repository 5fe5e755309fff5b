/*
 * Checks the built-in meshes for size, matching array lengths, valid indices and outward-facing
 * triangles. One table lists each primitive with its name and bounds, and the parameterised tests
 * run once for each row. Measure works out the real bounds from the vertices, to be compared with
 * the table.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Extent {
    // The box starts inside out, so the first vertex replaces both corners. A mesh without
    // vertices would leave min above max.
    Vector3 min{1e9f, 1e9f, 1e9f};
    Vector3 max{-1e9f, -1e9f, -1e9f};
};

Extent Measure(const Mesh& m) {
    Extent e;
    for (const Vector3& v : m.vertices) {
        e.min = Vector3::Min(e.min, v);
        e.max = Vector3::Max(e.max, v);
    }
    return e;
}

struct PrimitiveCase {
    PrimitiveType type;
    const char* name;
    Vector3 min, max;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, HasTheUsualSizeAndConsistentData) {
    const PrimitiveCase& c = GetParam();
    const Mesh& m = Mesh::Primitive(c.type);
    EXPECT_EQ(m.name, c.name);
    ASSERT_GT(m.vertexCount(), 0);
    EXPECT_EQ(m.normals.size(), m.vertices.size());
    EXPECT_EQ(m.uv.size(), m.vertices.size());
    ASSERT_EQ(m.triangles.size() % 3, 0u);
    // Stops at the first index that points past the vertices.
    for (std::uint32_t i : m.triangles) ASSERT_LT(i, std::uint32_t(m.vertexCount()));
    for (const Vector3& n : m.normals) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
    Extent e = Measure(m);
    EXPECT_TRUE(e.min == c.min) << e.min.x << " " << e.min.y << " " << e.min.z;
    EXPECT_TRUE(e.max == c.max) << e.max.x << " " << e.max.y << " " << e.max.z;
}

// Clockwise seen from the front: the face normal agrees with the vertex
// normals, so back-face culling keeps the outside.
TEST_P(PrimitiveMeshTest, TrianglesFaceOutward) {
    const Mesh& m = Mesh::Primitive(GetParam().type);
    for (size_t t = 0; t < m.triangles.size(); t += 3) {
        std::uint32_t a = m.triangles[t], b = m.triangles[t + 1], c = m.triangles[t + 2];
        // For corners (0,0,0), (0,1,0), (1,1,0), the cross product is (0,0,-1), towards a viewer
        // on the -Z side. Swapping two corners would flip it.
        Vector3 face = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        // The sum is not normalised because only the sign of the dot product matters. A triangle
        // with no area gives 0 and fails as well.
        Vector3 normal = m.normals[a] + m.normals[b] + m.normals[c];
        ASSERT_GT(Vector3::Dot(face, normal), 0.0f) << "triangle " << t / 3;
    }
}

// Capsule and cylinder are 2 high and 1 wide, and the plane is 10 by 10. The names become part of
// the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    All, PrimitiveMeshTest,
    ::testing::Values(PrimitiveCase{PrimitiveType::Cube, "cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      PrimitiveCase{PrimitiveType::Sphere, "sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      PrimitiveCase{PrimitiveType::Capsule, "capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      PrimitiveCase{PrimitiveType::Cylinder, "cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      PrimitiveCase{PrimitiveType::Plane, "plane", {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
                      PrimitiveCase{PrimitiveType::Quad, "quad", {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The quad faces -Z, towards a camera that looks along +Z, and the plane faces up like a floor.
TEST(PrimitiveMesh, QuadAndPlaneFaceTheirViewers) {
    for (const Vector3& n : Mesh::Primitive(PrimitiveType::Quad).normals) EXPECT_TRUE(n == Vector3(0, 0, -1));
    for (const Vector3& n : Mesh::Primitive(PrimitiveType::Plane).normals) EXPECT_TRUE(n == Vector3::up);
}

}  // namespace
}  // namespace platform
