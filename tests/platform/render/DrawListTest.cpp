/*
 * Checks how draws are sorted and merged before anything reaches a graphics device. AddMesh files
 * each instance in a pass as opaque or transparent, and Finish then sorts them and builds the
 * batches, so the tests read batches and order only after Finish. Opaque work is grouped and runs
 * near to far, while transparent work runs far to near. GeometryBuffer, tested last, keeps the
 * order it is given and merges only neighbours with equal state.
 */
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DrawList, OpaqueInstancesBatchByMaterialAndMesh) {
    DrawList list;
    ScenePass& pass = list.AddPass();
    Material red, blue;
    const Mesh& cube = Mesh::Primitive(PrimitiveType::Cube);
    const Mesh& sphere = Mesh::Primitive(PrimitiveType::Sphere);
    // Interleaved on purpose: the sort must bring each material's instances together.
    const Material* order[] = {&red, &blue, &red, &blue, &red};
    for (int i = 0; i < 5; ++i) DrawList::AddMesh(pass, cube, *order[i], Matrix4x4::Translate({float(i), 0, 0}));
    DrawList::AddMesh(pass, sphere, red, Matrix4x4::identity);
    list.Finish();

    // Three red cubes, two blue cubes and one red sphere make three batches. The sphere shares
    // red's material but needs its own batch, as its mesh differs.
    ASSERT_EQ(pass.batches.size(), 3u);
    int instances = 0;
    for (const MeshBatch& b : pass.batches) {
        // A batch is a range of pass.opaque, from first up to but not including first + count.
        for (std::uint32_t i = b.first; i < b.first + b.count; ++i) {
            EXPECT_EQ(pass.opaque[i].material, b.material);
            EXPECT_EQ(pass.opaque[i].mesh, b.mesh);
        }
        instances += int(b.count);
    }
    EXPECT_EQ(instances, 6);
    EXPECT_EQ(list.DrawCallCount(), 3);
}

TEST(DrawList, OpaqueBatchesAndTheirInstancesDrawNearToFar) {
    DrawList list;
    ScenePass& pass = list.AddPass();
    // With an identity view, an instance's depth is simply its z position.
    pass.settings.view = Matrix4x4::identity;  // camera at the origin looking along +Z
    Material ground, prop;
    const Mesh& plane = Mesh::Primitive(PrimitiveType::Plane);
    const Mesh& cube = Mesh::Primitive(PrimitiveType::Cube);
    DrawList::AddMesh(pass, plane, ground, Matrix4x4::Translate({0, 0, 20}));
    for (float z : {12.0f, 2.0f, 30.0f, 5.0f}) DrawList::AddMesh(pass, cube, prop, Matrix4x4::Translate({0, 0, z}));
    list.Finish();

    ASSERT_EQ(pass.batches.size(), 2u);
    // The cubes' batch goes first because its nearest instance, at 2, beats the ground at 20. The
    // cube at 30 does not hold the batch back, and neither does the ground having been added
    // first.
    EXPECT_EQ(pass.batches[0].material, &prop);  // its nearest cube is nearer than the ground
    for (const MeshBatch& b : pass.batches)
        for (std::uint32_t i = b.first + 1; i < b.first + b.count; ++i)
            EXPECT_LT(pass.opaque[i - 1].depth, pass.opaque[i].depth);
    // Depth is measured at the instance's origin, so it is 2 and not the 1.5 of the cube's near
    // face.
    EXPECT_FLOAT_EQ(pass.opaque[pass.batches[0].first].depth, 2.0f);
}

TEST(DrawList, SeeThroughMeshesDrawFarToNear) {
    DrawList list;
    ScenePass& pass = list.AddPass();
    pass.settings.view = Matrix4x4::identity;  // camera at the origin looking along +Z
    Material glass;
    glass.transparent = true;
    Material solid;
    const Mesh& cube = Mesh::Primitive(PrimitiveType::Cube);
    for (float z : {3.0f, 9.0f, 1.0f}) DrawList::AddMesh(pass, cube, glass, Matrix4x4::Translate({0, 0, z}));
    // An alpha below 1 in the tint is enough to make an instance transparent, even though its
    // material is not. The same mesh and material without the tint stays opaque.
    DrawList::AddMesh(pass, cube, solid, Matrix4x4::identity, Color(1, 1, 1, 0.5f));  // faded tint
    DrawList::AddMesh(pass, cube, solid, Matrix4x4::identity);
    list.Finish();

    ASSERT_EQ(pass.transparent.size(), 4u);
    EXPECT_EQ(pass.opaque.size(), 1u);
    // The expected depths are 9, 3, 1 and 0, the last being the faded cube at the origin.
    for (size_t i = 1; i < pass.transparent.size(); ++i)
        EXPECT_GE(pass.transparent[i - 1].depth, pass.transparent[i].depth);
    EXPECT_FLOAT_EQ(pass.transparent.front().depth, 9.0f);
}

TEST(DrawList, ClearForgetsLastFrameButKeepsPassesUsable) {
    DrawList list;
    Material m;
    DrawList::AddMesh(list.AddPass(), Mesh::Primitive(PrimitiveType::Cube), m, Matrix4x4::identity);
    list.AddPass().settings.clear = ClearMode::DepthOnly;
    list.Finish();
    ASSERT_EQ(list.passes().size(), 2u);

    list.Clear();
    EXPECT_TRUE(list.passes().empty());
    // References to the earlier passes are not used after Clear. The pass is asked for again and
    // must start with no instances and the default Sky clear.
    ScenePass& again = list.AddPass();
    EXPECT_TRUE(again.opaque.empty());
    EXPECT_EQ(again.settings.clear, ClearMode::Sky);
}

TEST(GeometryBuffer, RunsOfTheSameTextureAndStencilShareACommand) {
    GeometryBuffer g;
    const Vector3 corners[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    g.AddQuad(corners, uvs, Color::white, nullptr);
    g.AddQuad(corners, uvs, Color::red, nullptr);
    g.AddQuad(corners, uvs, Color::red, nullptr, {StencilCompare::Equal, 1});
    g.AddText(TextDraw{});
    g.AddQuad(corners, uvs, Color::red, nullptr, {StencilCompare::Equal, 1});
    // The first two quads merge, as colour belongs to the vertices and does not split a run. The
    // new stencil starts a second command and the text a third. The last quad matches the second
    // command's state but cannot join it across the text, since that would change the drawing
    // order.
    ASSERT_EQ(g.commands().size(), 4u);
    EXPECT_EQ(g.commands()[0].indexCount, 12u);
    EXPECT_EQ(g.commands()[1].indexCount, 6u);
    EXPECT_EQ(g.commands()[2].text, 0);
    // The earlier quads used 12 + 6 indices, so this one starts at 18. The text adds no vertices,
    // which leaves 4 * 4 = 16.
    EXPECT_EQ(g.commands()[3].firstIndex, 18u);
    EXPECT_EQ(g.vertices().size(), 16u);
}

}  // namespace
}  // namespace platform
