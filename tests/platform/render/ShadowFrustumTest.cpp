// The sun's shadow box around a camera's near view, and which meshes it takes as casters.
#include "platform/camera/CameraProjection.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderContext.h"
#include "platform/render/ShadowFrustum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

struct Pose {
    Vector3 position;
    Vector3 target;
    Vector3 sun;
};

CameraProjection CameraAt(const Pose& pose) {
    CameraProjection camera;
    camera.position = pose.position;
    camera.rotation = Quaternion::LookRotation(pose.target - pose.position);
    camera.aspect = 540.0f / 960.0f;
    return camera;
}

const Pose kPoses[] = {
    {{0, 4, -9}, {0, 1, 4}, {-0.32f, -0.77f, 0.56f}},  // behind the runner, the default sun
    {{6, 2, 10}, {0, 1, 10}, {0.0f, -1.0f, 0.0f}},     // from the side, sun overhead
    {{0, 12, 0}, {0, 0, 0.01f}, {0.5f, -0.5f, 0.0f}},  // looking down, low sun
};

TEST(ShadowFrustumTest, EverythingTheCameraSeesWithinTheDistanceLandsInTheMap) {
    constexpr float kDistance = 28.0f;
    for (const Pose& pose : kPoses) {
        CameraProjection camera = CameraAt(pose);
        Matrix4x4 view = camera.worldToCameraMatrix(), projection = camera.projectionMatrix();
        Matrix4x4 shadow = ShadowFrustum::Fit(view, projection, pose.sun, kDistance, 512);
        Matrix4x4 toWorld = view.inverse();
        float tanY = std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180.0f), tanX = tanY * camera.aspect;
        for (float depth : {camera.nearClipPlane, kDistance * 0.5f, kDistance})
            for (float sx : {-1.0f, 0.0f, 1.0f})
                for (float sy : {-1.0f, 0.0f, 1.0f}) {
                    Vector3 world = toWorld.MultiplyPoint3x4({sx * tanX * depth, sy * tanY * depth, depth});
                    Vector3 p = shadow.MultiplyPoint(world);
                    EXPECT_LE(std::abs(p.x), 1.0f) << pose.position.x << " depth " << depth;
                    EXPECT_LE(std::abs(p.y), 1.0f) << pose.position.x << " depth " << depth;
                    EXPECT_LE(std::abs(p.z), 1.0f) << pose.position.x << " depth " << depth;
                }
        // A caster 40 m up towards the sun (a roof) still lands in front of the far plane's opposite end.
        Vector3 roof = shadow.MultiplyPoint(toWorld.MultiplyPoint3x4({0, 0, kDistance * 0.5f}) - pose.sun.normalized() * 40.0f);
        EXPECT_GE(roof.z, -1.0f);
    }
}

TEST(ShadowFrustumTest, TheMapMovesInWholeTexelsAsTheCameraFollows) {
    constexpr int kSize = 512;
    Pose pose = kPoses[0];
    Matrix4x4 first;
    for (int step = 0; step < 20; ++step) {
        CameraProjection camera = CameraAt(pose);
        Matrix4x4 shadow = ShadowFrustum::Fit(camera.worldToCameraMatrix(), camera.projectionMatrix(), pose.sun, 28.0f, kSize);
        if (step == 0) first = shadow;
        // The same world point sits on the same texel grid: its offsets from the first map are whole texels.
        Vector3 a = first.MultiplyPoint(Vector3::zero), b = shadow.MultiplyPoint(Vector3::zero);
        float texels = (b.x - a.x) * kSize * 0.5f;
        EXPECT_NEAR(texels, std::round(texels), 0.02f) << "step " << step;
        pose.position.z += 0.137f;
        pose.target.z += 0.137f;
    }
}

TEST(ShadowFrustumTest, OnlyMeshesReachingIntoTheBoxCastAndTheMapDrawsOnlyThem) {
    const Pose& pose = kPoses[0];
    CameraProjection camera = CameraAt(pose);
    DrawList list;
    ScenePass& pass = list.AddPass();
    pass.settings.view = camera.worldToCameraMatrix();
    pass.settings.projection = camera.projectionMatrix();
    pass.settings.shadow.enabled = true;
    pass.settings.shadow.viewProj = ShadowFrustum::Fit(pass.settings.view, pass.settings.projection, pose.sun, 28.0f, 512);
    const RenderContext context = RenderContext::For(pass);
    struct Case {
        Vector3 centre;
        float radius;
        bool casts;
    };
    for (const Case& c : {Case{{0, 1, 4}, 0.5f, true},       // by the runner
                          Case{{0, 1, 80}, 1.0f, false},     // far down the track, beyond the shadows' reach
                          Case{{0, 1, 80}, 70.0f, true},     // a long piece reaching back into the box
                          Case{{60, 1, 4}, 2.0f, false}})    // far off to the side
        EXPECT_EQ(context.CastsShadow(c.centre, c.radius), c.casts) << c.centre.z << " " << c.radius;

    Material stone;
    const Mesh& cube = Mesh::Primitive(PrimitiveType::Cube);
    for (float z : {80.0f, 4.0f, 95.0f, 6.0f})
        DrawList::AddMesh(pass, cube, stone, Matrix4x4::Translate({0, 1, z}), Color::white,
                          context.CastsShadow({0, 1, z}, 0.9f));
    list.Finish();
    ASSERT_EQ(pass.batches.size(), 1u);
    EXPECT_EQ(pass.batches[0].casters, 2u);
    for (std::uint32_t i = 0; i < pass.batches[0].count; ++i) EXPECT_EQ(pass.opaque[i].caster, i < 2);

    pass.settings.shadow.enabled = false;
    EXPECT_FALSE(RenderContext::For(pass).CastsShadow({0, 1, 4}, 0.5f));
}

}  // namespace
}  // namespace platform
