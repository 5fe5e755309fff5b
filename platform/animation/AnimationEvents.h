#pragma once
// Delivery of clip events: the event's method is called by name, with its
// argument, on every component of the animated object that has it.
#include "platform/animation/AnimationClip.h"

namespace platform {

class GameObject;

class AnimationEvents {
public:
    // False (and a development error) when no component has the method.
    static bool Dispatch(GameObject& object, const AnimationEvent& event);
};

}  // namespace platform
