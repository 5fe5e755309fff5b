#pragma once
// A scroll view: dragging moves `content` (a child of the viewport) along the
// enabled axes; Clamped keeps the content covering the viewport (content
// smaller than the viewport stays put at its pivot's side). With inertia the
// content glides on after a drag and slows by `decelerationRate` per second.
// The normalised position is 0..1 per axis: vertical 1 shows the top of the
// content, 0 its bottom; horizontal 0 its left edge, 1 its right.
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/EventHandlers.h"

namespace platform {

class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when empty
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vector2 velocity;  // content units per second
    Event<Vector2> onValueChanged;  // the normalised position, after it changed

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }
    void StopMovement() { velocity = Vector2::zero; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    // Inertia, clamping and the value-changed event for one frame.
    void Step(float deltaTime);
    static void UpdateAll(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    // Both boxes are in the space of the content's parent (where it moves).
    Box ViewBox(const RectTransform& c) const;
    static Box ContentBox(const RectTransform& c);
    // The correction that keeps the content, moved by delta, over the view.
    Vector2 ClampOffset(const RectTransform& c, const Vector2& delta) const;
    Vector2 PointerInContentSpace(const RectTransform& c, const Vector2& screen) const;
    Vector2 ContentPosition(const RectTransform& c) const;
    void MoveContent(RectTransform& c, Vector2 position);
    void SetNormalizedAxis(int axis, float value);

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Vector2 lastValue_{-1.0f, -1.0f};
};

}  // namespace platform
