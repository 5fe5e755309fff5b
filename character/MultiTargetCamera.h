#pragma once
// Sits on a camera view and moves that view so that the character and the current
// opponent (the current task's first goal trigger) both stay in frame, zooming the
// camera's field of view out as they spread apart.
#include "platform/camera/Camera.h"
#include "platform/math/Math.h"
#include "platform/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class MultiTargetCamera : public platform::MonoBehaviour {
public:
    std::vector<platform::Ref<platform::Transform>> targets;
    platform::Vector3 offSet;
    float smoothTime = 0.5f;
    float minZoom = 60.0f;
    float maxZoom = 80.0f;
    float zoomLimiter = 50.0f;
    platform::Vector3 velocity;
    platform::Ref<platform::Camera> camera;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The box around the live targets; false when none is left.
    bool FramedBounds(platform::Bounds& bounds) const;
    void Move(const platform::Bounds& bounds);
    void Zoom(const platform::Bounds& bounds);
};

}  // namespace game
