#pragma once
// The transform of a UI element: a rectangle laid out in its parent's
// rectangle by anchors, pivot, sizeDelta and anchoredPosition (see
// RectLayout). Under a screen-space canvas world positions are screen pixels,
// so code may set an element's world position from a pointer position and read
// its local position in its parent's space.
//
// The local position stays the stored truth (Transform's own setters keep
// working); the element remembers its anchor reference point, so when the
// parent's rectangle changes the element keeps its anchoredPosition and moves
// with its anchors. Changes through the setters below re-lay the element's
// subtree at once. SetParent(p) keeps the world placement; SetParent(p, false)
// (and Instantiate under a parent) keeps the anchoredPosition.
#include "platform/scene/Transform.h"
#include "platform/ui/RectLayout.h"

#include <array>

namespace platform {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class Selectable;

// The UI components of one element, each registered here while it is enabled,
// so the drawing order and hit-testing read them without searching.
struct UiParts {
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    Ref<Mask> mask;
    Ref<Selectable> selectable;

    template <class T>
    static void Attach(Ref<T>& slot, T* self) {
        slot = self;
    }
    template <class T>
    static void Detach(Ref<T>& slot, T* self) {
        if (slot.get() == self) slot = nullptr;
    }
};

class RectTransform final : public Transform {
public:
    // The object's RectTransform, put in place of its plain Transform when it has none.
    static RectTransform& Require(GameObject& object);
    // The object's RectTransform, or null when it has a plain Transform.
    static RectTransform* Find(const GameObject& object);

    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return layout_.anchorMin; }
    void SetAnchorMin(const Vector2& v);
    Vector2 anchorMax() const { return layout_.anchorMax; }
    void SetAnchorMax(const Vector2& v);
    Vector2 pivot() const { return layout_.pivot; }
    void SetPivot(const Vector2& v);
    Vector2 sizeDelta() const { return layout_.sizeDelta; }
    void SetSizeDelta(const Vector2& v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);
    // Lower-left and upper-right corners relative to the anchors' corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& v);
    // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space (origin at the pivot).
    Rect rect() const;
    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The local point under a screen point, looking along +Z at the element's
    // plane; false when the plane is seen edge-on.
    bool ScreenPointToLocalPoint(const Vector2& screen, Vector2& local) const;
    bool ContainsScreenPoint(const Vector2& screen) const;

    UiParts& parts() { return parts_; }
    const UiParts& parts() const { return parts_; }

protected:
    void OnParentChanged() override;

private:
    Rect ParentRect() const;
    Rect CachedRect() const;
    // The parent's rectangle changed: recompute the anchor reference and size
    // and move with the anchor reference (anchoredPosition stays).
    void Relayout();
    void RelayoutChildren();
    // Takes the current parent as the one the cached values belong to.
    void Adopt() const;
    void ChangeLayout(const RectLayout& next);

    RectLayout layout_;
    UiParts parts_;
    mutable const Transform* layoutParent_ = nullptr;
    mutable bool adopted_ = false;
    mutable Vector2 anchorReference_;
    mutable Vector2 size_{100.0f, 100.0f};
    mutable Vector3 laidOutLocal_;  // the local position the layout last gave or saw
};

}  // namespace platform
