#pragma once
// The volume in which a thrown hand-ball becomes the physics ball: a collider tagged
// "HandBall" that enters it is hidden, and the registered ball is touched with it,
// taking the hand-ball's pose before it flies.
#include "platform/scene/MonoBehaviour.h"

namespace game {

class ThrowTrigger : public platform::MonoBehaviour {
public:
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
