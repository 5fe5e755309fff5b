#pragma once
// Makes the colliders on its object and below one moving body for the 2D
// volumes. Bodies here are kinematic: they move only with their transform
// (animations, tweens, code). Contacts are looked for only between pairs where
// at least one side has a simulated body.
#include "platform/scene/Component.h"

namespace platform {

class Rigidbody2D : public Component {
public:
    bool simulated = true;
};

}  // namespace platform
