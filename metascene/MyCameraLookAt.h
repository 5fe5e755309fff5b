#pragma once
// The stand-alone meta scene's camera: it eases toward the current view (position by
// clamp01(dt * speed), rotation by dt * speed), or looks at the character once the game
// has ended. Switching to a numbered view gives the scene's limb handles that view's
// drag data (`CameraAndHitPointOffSet` on the view); a view with children is aimed at
// through its first child.
#include "platform/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class MyCameraLookAt : public platform::MonoBehaviour {
public:
    std::vector<platform::Ref<platform::Transform>> StartTargets, targets;
    platform::Ref<platform::Transform> target;
    float speed = 2.0f;
    platform::Ref<platform::Transform> lookatTarget;

    void Update() override;
    void SetCameraLook(int index);
    void SetStartCamera(int index);
};

}  // namespace game
