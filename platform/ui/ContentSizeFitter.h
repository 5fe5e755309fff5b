#pragma once
// Resizes its rectangle to the preferred size of the grid layout on the same
// object (per axis, when that axis asks for PreferredSize), so a scroll view's
// content grows with its items. Runs once a frame before the grids lay out.
#include "platform/scene/Component.h"

namespace platform {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained = 0, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
    static void FitAll();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
