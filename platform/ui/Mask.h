#pragma once
// Clips its subtree to its own graphic: children are drawn (and can be hit by
// the pointer) only inside this element's rectangle. `showMaskGraphic` false
// keeps the mask's own graphic invisible.
#include "platform/scene/Component.h"

namespace platform {

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
