#pragma once
// The drag data of one camera view: how deep each limb handle's screen point is
// projected into the world in this framing, the panel the handles may move in, and
// whether the view looks at the character from its left (which reverses scrubbing).
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace game {

class CameraAndHitPointOffSet : public platform::Behaviour {
public:
    // One projection depth per limb, in limb order.
    std::vector<float> OffSets;
    int dragAreaIndex = 0;
    platform::Ref<platform::RectTransform> DragArea;
    bool leftView = false;
    float targetRotation = 0.0f;
};

}  // namespace game
