#pragma once
// A contact volume on a mini-game object (the cricket ball): when the named object or one
// of its parts (the bat) enters it, its callback list runs, once.
#include "platform/scene/CallbackList.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class BallContact : public platform::MonoBehaviour {
public:
    platform::Ref<platform::GameObject> toucher;
    platform::CallbackList UponTouch;
    bool touched = false;

    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
