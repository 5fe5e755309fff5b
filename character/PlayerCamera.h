#pragma once
// The camera rig that follows the character through a level. In the old set-up it
// trails the followed point from behind and above and never moves back in depth in
// task levels; in the new set-up it eases to the followed point and turns with its
// own rotation source.
#include "platform/math/Math.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class PlayerCamera : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Transform> target;
    float distance = 5.0f;
    float height = 1.0f;
    float smoothX = 0.0f;
    bool follow = false;
    platform::Vector3 horizontalPos;
    platform::Vector3 finalpos;
    bool following = false;
    bool SlowFollow = false;
    platform::Ref<platform::Transform> fixedTarget;
    float FollowSpeed = 5.0f;
    float rotationSpeed = 2.0f;

    // New set-up: ease toward the followed point.
    void Update() override;
    // Old set-up: trail the followed point.
    void LateUpdate() override;
};

}  // namespace game
