#pragma once
// Where text (or a layout's children) sits inside its rectangle.
namespace platform {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Horizontal fraction: 0 left, 0.5 centre, 1 right.
inline float AnchorFractionX(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
// Vertical fraction from the top: 0 upper, 0.5 middle, 1 lower.
inline float AnchorFractionFromTop(TextAnchor a) { return float(int(a) / 3) * 0.5f; }

}  // namespace platform
