#pragma once
// Keeps a UI element over a point of the 3D world (target rings over goals): the
// element sits where the camera sees the point and is hidden once the point is
// behind the camera.
#include "platform/camera/Camera.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/RectTransform.h"

namespace game {

class WorldToUI : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Transform> worldObject;
    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<platform::RectTransform> uiElement;

    void Update() override;
};

}  // namespace game
