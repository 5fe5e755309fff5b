#pragma once
// The layout rule of a UI rectangle inside its parent's rectangle: the anchors
// pick a box in the parent (fractions of its size), the size is that box plus
// sizeDelta, and the pivot sits at anchoredPosition from the box's reference
// point (the point of the box at the pivot's fractions). All in the parent's
// local space, whose origin is the parent's pivot.
#include "platform/math/Math.h"

namespace platform {

struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // Where anchoredPosition (0, 0) puts the pivot, in the parent's local space.
    Vector2 AnchorReference(const Rect& parentRect) const {
        return parentRect.min() + Vector2::Scale(parentRect.size(), anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot));
    }
    Vector2 Size(const Rect& parentRect) const {
        return Vector2::Scale(parentRect.size(), anchorMax - anchorMin) + sizeDelta;
    }
    // The rectangle in its own local space (origin at the pivot).
    Rect LocalRect(const Rect& parentRect) const {
        const Vector2 size = Size(parentRect);
        return Rect(-Vector2::Scale(pivot, size), size);
    }
};

}  // namespace platform
