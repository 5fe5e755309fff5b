#pragma once
// A world-space label that floats above a ball (the golf yard counter): every frame
// after all updates it sits at the ball plus `offset`, turned to face the main camera.
#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class CanvasFollow : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Transform> ballTransform;
    platform::Vector3 offset{0.0f, 1.5f, 0.0f};

    void LateUpdate() override;
};

}  // namespace game
