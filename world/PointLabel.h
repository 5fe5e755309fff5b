#pragma once
// Keeps a screen label over a spot of the open world: every frame after the camera
// moved, the label (a UI element under a screen canvas) is placed at the main camera's
// projection of `anchor`; it is hidden while the spot is behind the camera or farther
// than `maxDistance` metres from it, so far points do not crowd the screen.
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/RectTransform.h"

namespace game {

class PointLabel : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Transform> anchor;
    platform::Ref<platform::RectTransform> label;
    float maxDistance = 24.0f;

    void LateUpdate() override;
};

}  // namespace game
