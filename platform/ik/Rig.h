#pragma once
// A constraint rig: scales every two-bone IK constraint below it by its weight.
#include "platform/scene/Component.h"

namespace platform {

class Rig : public Behaviour {
public:
    float weight = 1.0f;
};

}  // namespace platform
