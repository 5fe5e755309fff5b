/*
 * Turns a screen size into a canvas scale, either fixed or from the ratios of screen to reference
 * size.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace platform {

float CanvasScaler::ScaleFor(const Vector2& screen, const Vector2& reference, ScreenMatchMode mode, float match) {
    // Empty sizes fall back to 1, which also keeps the divisions and logarithms below valid.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float byWidth = screen.x / reference.x;
    const float byHeight = screen.y / reference.y;
    switch (mode) {
        case ScreenMatchMode::Expand: return Mathf::Min(byWidth, byHeight);
        case ScreenMatchMode::Shrink: return Mathf::Max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending logarithms treats doubling and halving evenly: ratios 2 and 0.5 at match 0.5 give
    // 1, not the plain average 1.25.
    const float blend = Mathf::Lerp(std::log2(byWidth), std::log2(byHeight), match);
    return std::exp2(blend);
}

float CanvasScaler::ScaleFor(const Vector2& screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    return ScaleFor(screen, referenceResolution, screenMatchMode, matchWidthOrHeight);
}

}  // namespace platform
