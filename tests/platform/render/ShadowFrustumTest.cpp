// The sun's shadow box around a camera's near view.
#include "platform/camera/CameraProjection.h"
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

}  // namespace
}  // namespace platform
