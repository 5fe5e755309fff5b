#pragma once
// A straight aiming line from the ball to its target, kept on both every frame and
// turned to look along it.
#include "platform/render/LineRenderer.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class TrajectoryLineController : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Transform> ballTransform, targetTransform;
    platform::Ref<platform::LineRenderer> lineRenderer;

    void Update() override;
};

}  // namespace game
