#pragma once
// Scales a canvas to the screen. With ScaleWithScreenSize (the default here)
// the canvas is laid out in reference pixels (1080 x 1920 portrait) and scaled
// by blending the width and height ratios: matchWidthOrHeight 0 follows the
// width, 1 the height, in between a geometric blend. Expand and Shrink take the
// smaller or larger ratio. ConstantPixelSize uses `scaleFactor` as it is.
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;

    static float ScaleFor(const Vector2& screen, const Vector2& reference, ScreenMatchMode mode, float match);
    // The canvas scale for a screen of this size.
    float ScaleFor(const Vector2& screen) const;
};

}  // namespace platform
