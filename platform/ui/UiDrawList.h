#pragma once
// The UI in drawing order, rebuilt on demand (by the pointer dispatch when it
// needs to hit-test, by the window before it draws). Canvases draw in
// ascending sortingOrder (equal orders in the order they were enabled); inside
// a canvas an element draws before its children and children in sibling order,
// so later items lie on top. The pointers are valid until the hierarchy
// changes: use a list in the step that built it.
#include "platform/math/Math.h"

#include <vector>

namespace platform {

class Canvas;
class GameObject;
class Graphic;
class Mask;
class RectTransform;
class Selectable;
class Transform;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;          // the canvas it is drawn with
    float alpha = 1.0f;                      // the canvas groups' alpha above it, multiplied
    bool interactable = true;                // the canvas groups above it allow interaction
    bool blocksRaycasts = true;              // the canvas groups above it take the pointer
    const Selectable* selectable = nullptr;  // the nearest enabled widget on or above it
    int mask = -1;                           // index of the innermost mask around it, -1 for none
    bool isMaskGraphic = false;              // it is a mask's own graphic (it writes the stencil)
};

// A mask and the items it clips: [begin, end) of the item list (its own graphic first).
struct UiMaskRange {
    const Mask* mask = nullptr;
    const RectTransform* rect = nullptr;
    int parent = -1;  // the enclosing mask
    int depth = 1;    // 1 for an outermost mask
    int begin = 0;
    int end = 0;
};

class UiDrawList {
public:
    static UiDrawList& Shared();

    void Build();
    const std::vector<UiDrawItem>& items() const { return items_; }
    const std::vector<UiMaskRange>& masks() const { return masks_; }

    // The object of the topmost item the pointer can hit at this screen point:
    // a raycast target that is enabled, interactable (its widget and canvas
    // groups), in a group that blocks raycasts, and inside all its masks.
    GameObject* RaycastTop(const Vector2& screen) const;
    bool Hits(const UiDrawItem& item, const Vector2& screen) const;

private:
    struct Walk {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
        const Selectable* selectable = nullptr;
        int mask = -1;
    };
    void CollectBatches();
    void Visit(const Transform& node, const Canvas& batch, Walk walk);

    std::vector<Canvas*> batches_;
    std::vector<UiDrawItem> items_;
    std::vector<UiMaskRange> masks_;
};

}  // namespace platform
