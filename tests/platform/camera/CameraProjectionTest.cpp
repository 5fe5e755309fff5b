/*
 * Checks the camera maths at two levels: CameraProjection by itself, filled in by View, and Camera
 * components inside an Engine. Most projection tests set one mapping against another, such as
 * pixel to world and back or matrices against screen points, and the rest use positions worked out
 * by hand. A screen point holds pixels in x and y and the depth along the view in z. The Camera
 * tests read the global Screen size, so each resets it before use.
 */
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Angles are in degrees. The aspect is worked out from the pixel size so that the two cannot
// disagree; the clip planes keep their defaults.
CameraProjection View(Vector3 position, Vector3 euler, float fov, float width, float height) {
    CameraProjection p;
    p.position = position;
    p.rotation = Quaternion::Euler(euler);
    p.fieldOfView = fov;
    p.pixelWidth = width;
    p.pixelHeight = height;
    p.aspect = width / height;
    return p;
}

TEST(CameraProjection, ScreenToWorldAndBackReturnsThePixelAndDepth) {
    const CameraProjection views[] = {
        View({0, 1.5f, -10}, {0, 0, 0}, 60, 1080, 1920),
        View({3, 8, -4}, {35, -20, 0}, 45, 1080, 1920),
        View({-2, 0.5f, 6}, {10, 180, 5}, 75, 540, 960),
        View({8, -3, 25}, {-60, 90, 30}, 40, 1920, 1080),
    };
    // (The world point is a float vector: far from the origin at a tiny depth it
    // cannot hold a thousandth of a pixel, so the views stay level-sized.)
    const Vector3 screenPoints[] = {{540, 960, 5}, {0, 0, 1}, {1080, 1920, 40}, {13.5f, 1700.25f, 999}, {700, 100, 2.5f}};
    for (const CameraProjection& view : views)
        for (const Vector3& s : screenPoints) {
            const Vector3 world = view.ScreenToWorldPoint(s);
            const Vector3 back = view.WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, s.x, 1e-3f) << "pixel " << s.x << "," << s.y << " at " << s.z;
            EXPECT_NEAR(back.y, s.y, 1e-3f) << "pixel " << s.x << "," << s.y << " at " << s.z;
            // The allowed depth error grows with the depth: 0.001 at depth 1, but 0.999 at depth
            // 999.
            EXPECT_NEAR(back.z, s.z, 1e-3f * Mathf::Max(1.0f, s.z));
        }
}

TEST(CameraProjection, DepthIsAlongTheViewAndPositiveInFront) {
    const CameraProjection view = View({0, 0, -10}, {0, 90, 0}, 60, 1080, 1920);  // looks along +X
    const Vector3 ahead = view.WorldToScreenPoint({7, 0, -10});
    // A point on the view's axis lands in the middle of the screen, 1080 / 2 and 1920 / 2.
    EXPECT_NEAR(ahead.x, 540, 1e-3f);
    EXPECT_NEAR(ahead.y, 960, 1e-3f);
    EXPECT_NEAR(ahead.z, 7, 1e-5f);
    // A point behind the camera keeps a negative depth, which is how a caller can tell it from one
    // in front.
    EXPECT_LT(view.WorldToScreenPoint({-7, 0, -10}).z, 0.0f);
    // Top edge of the view at depth d sits at d * tan(fov / 2) above the axis.
    const Vector3 top = view.WorldToScreenPoint({7, 7 * std::tan(30 * Mathf::Deg2Rad), -10});
    // The top edge is 1920, not 0: screen y grows upwards.
    EXPECT_NEAR(top.y, 1920, 1e-2f);
}

TEST(CameraProjection, RayStartsOnTheNearPlaneAndPassesThroughThePixel) {
    const CameraProjection view = View({1, 2, 3}, {20, 30, 0}, 50, 1080, 1920);
    const Vector3 pixel(200, 1500, 0);
    const Ray ray = view.ScreenPointToRay(pixel);
    EXPECT_NEAR(view.WorldToScreenPoint(ray.origin).z, view.nearClipPlane, 1e-4f);
    // A second point under the same pixel, at depth 50. The direction to it from the ray's origin
    // must equal the ray's, so the dot product of the two unit vectors is 1.
    const Vector3 far = view.ScreenToWorldPoint(Vector3(pixel.x, pixel.y, 50));
    const Vector3 towards = (far - ray.origin).normalized();
    EXPECT_NEAR(Vector3::Dot(towards, ray.direction), 1.0f, 1e-5f);
}

TEST(CameraProjection, MatricesAgreeWithTheScreenMapping) {
    const CameraProjection view = View({-4, 3, -2}, {15, 40, 0}, 60, 1080, 1920);
    const Vector3 world(2, 1, 9);
    const Vector3 eye = view.worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = view.projectionMatrix() * Vector4(eye.x, eye.y, eye.z, 1.0f);
    const Vector3 screen = view.WorldToScreenPoint(world);
    // Dividing by w gives -1 to 1 across the view; adding 1 and halving makes that 0 to 1, then
    // pixels. A quotient of 0 becomes 540.
    EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f * 1080, screen.x, 1e-2f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f * 1920, screen.y, 1e-2f);
    // The projection puts the view depth into w, so it must match the screen point's z.
    EXPECT_NEAR(clip.w, screen.z, 1e-4f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Engine engine;
    Screen::Reset();
    GameObject* side = GameObject::Create("Side");
    // Created first and enabled but without the tag, so it must never be picked, not even when
    // both tagged cameras are out.
    side->AddComponent<Camera>();
    GameObject* first = GameObject::Create("First");
    first->tag = "MainCamera";
    Camera* firstCamera = first->AddComponent<Camera>();
    GameObject* second = GameObject::Create("Second");
    second->tag = "MainCamera";
    Camera* secondCamera = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), firstCamera);
    firstCamera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), secondCamera);
    second->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    // Without SetAspect the ratio follows Screen at each call, also for a camera on an inactive
    // object; 1080 x 1920 is the size after Reset.
    EXPECT_FLOAT_EQ(secondCamera->aspect(), 1080.0f / 1920.0f);
    Screen::width = 1920;
    Screen::height = 1080;
    EXPECT_FLOAT_EQ(secondCamera->aspect(), 1920.0f / 1080.0f);
    secondCamera->SetAspect(1.0f);
    EXPECT_FLOAT_EQ(secondCamera->aspect(), 1.0f);
    Screen::Reset();
}

TEST(Camera, ProjectsFromItsTransform) {
    Engine engine;
    Screen::Reset();
    GameObject* go = GameObject::Create("Cam");
    Camera* cam = go->AddComponent<Camera>();
    // Position comes before LookAt, which turns the camera from where it stands. From z -5 to z 5
    // the depth is 10.
    go->transform().SetPosition({0, 2, -5});
    go->transform().LookAt(Vector3(0, 2, 5));
    const Vector3 s = cam->WorldToScreenPoint({0, 2, 5});
    EXPECT_NEAR(s.x, 540, 1e-3f);
    EXPECT_NEAR(s.y, 960, 1e-3f);
    EXPECT_NEAR(s.z, 10, 1e-4f);
}

}  // namespace
}  // namespace platform
