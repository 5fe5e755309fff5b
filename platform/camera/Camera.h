#pragma once
// A perspective camera on its game object's transform. Its aspect follows the
// screen unless set. The main camera is the first enabled camera whose object
// carries the tag "MainCamera".
#include "platform/camera/CameraProjection.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace platform {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;  // drawing order among cameras, lowest first
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f};

    static Camera* main();
    // Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const { return projection().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(const Vector3& screen) const { return projection().ScreenToWorldPoint(screen); }
    Ray ScreenPointToRay(const Vector3& screen) const { return projection().ScreenPointToRay(screen); }
    Matrix4x4 worldToCameraMatrix() const { return projection().worldToCameraMatrix(); }
    Matrix4x4 projectionMatrix() const { return projection().projectionMatrix(); }
    // This camera's current projection values.
    CameraProjection projection() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<float> aspect_;
};

}  // namespace platform
