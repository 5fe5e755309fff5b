#pragma once
// The perspective projection of a camera as plain values: where a world point
// lands on the screen and which world point lies under a screen point. Screen
// points are pixels from the bottom-left corner; their z is the depth along the
// camera's forward axis (positive in front of the camera). Camera space is the
// camera's own left-handed space (+X right, +Y up, +Z ahead); the camera's
// scale plays no part.
#include "platform/math/Math.h"

namespace platform {

struct CameraProjection {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    float fieldOfView = 60.0f;  // vertical, degrees
    float aspect = 1080.0f / 1920.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float pixelWidth = 1080.0f;
    float pixelHeight = 1920.0f;

    // (pixel x, pixel y, depth). Points behind the camera get a negative depth
    // (and mirrored pixels); a point in the camera's own plane is treated as
    // lying just in front of it.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point under pixel (x, y) at depth z.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane under the pixel, away from the camera.
    Ray ScreenPointToRay(const Vector3& screen) const;

    Matrix4x4 worldToCameraMatrix() const;
    // Camera space to OpenGL clip space (see Matrix4x4::Perspective).
    Matrix4x4 projectionMatrix() const;

private:
    double TanHalf() const;
    // The world point under pixel (screen.x, screen.y) at the given depth.
    Vector3 ToWorld(const Vector3& screen, double depth) const;
};

}  // namespace platform
