#pragma once
// Turns a world-space label or sign about the vertical axis so it faces the camera
// (the main camera unless one is set).
#include "platform/camera/Camera.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class LookAtCamera : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Camera> targetCamera;

    void Update() override;
};

}  // namespace game
