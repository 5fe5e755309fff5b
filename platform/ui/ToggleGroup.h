#pragma once
// Makes its toggles exclusive: turning one on turns the others off. Unless
// `allowSwitchOff`, the last toggle that is on cannot be turned off.
#include "platform/scene/Component.h"

namespace platform {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    // Turns every other toggle of the group off (they notify their listeners).
    void NotifyToggleOn(const Toggle& on);
};

}  // namespace platform
