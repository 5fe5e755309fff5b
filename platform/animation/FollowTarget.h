#pragma once
// Keeps its object on a target transform (plus an offset), after all frame
// updates. With `smoothTime` above 0 it eases there instead of snapping.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace platform {

class FollowTarget : public Behaviour {
public:
    Ref<Transform> target;
    Vector3 offset;               // world offset from the target
    bool followRotation = false;  // also take the target's rotation
    float smoothTime = 0.0f;      // seconds to catch up; 0 snaps

    void LateUpdate() override;

private:
    Vector3 velocity_;
};

}  // namespace platform
