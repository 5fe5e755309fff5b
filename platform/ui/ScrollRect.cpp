/*
 * Scrolls a content rectangle behind a viewport by dragging, inertia or a normalised position,
 * comparing both as boxes in the space of the content's parent. The drag handlers place the
 * content from the pointer's travel since the drag began. UpdateAll then runs Step on the enabled
 * views, which glides, clamps, estimates the drag speed and reports a changed position. Views
 * enter the shared list in OnEnable and leave it in OnDisable.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

std::vector<ScrollRect*>& Live() {
    static std::vector<ScrollRect*> views;
    return views;
}

template <class Corners, class F>
void Enclose(const Corners& corners, F&& toSpace, Vector2& min, Vector2& max) {
    // Inverted infinities let the first corner set both bounds.
    min = Vector2::positiveInfinity;
    max = Vector2::negativeInfinity;
    for (const Vector3& corner : corners) {
        const Vector2 p = toSpace(corner);
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
}

}  // namespace

// Applies the content's own position, rotation and scale, so turned or scaled content is measured
// by the upright box around its corners.
ScrollRect::Box ScrollRect::ContentBox(const RectTransform& c) {
    const Rect r = c.rect();
    const Matrix4x4 local = Matrix4x4::TRS(c.localPosition(), c.localRotation(), c.localScale());
    const std::array<Vector3, 4> corners = {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0),
                                            Vector3(r.xMax(), r.yMax(), 0), Vector3(r.xMax(), r.yMin(), 0)};
    Box box;
    Enclose(corners, [&local](const Vector3& p) { return Vector2(local.MultiplyPoint3x4(p)); }, box.min, box.max);
    return box;
}

ScrollRect::Box ScrollRect::ViewBox(const RectTransform& c) const {
    const RectTransform* view = viewport ? viewport.get() : &RectTransform::Require(gameObject());
    const Transform* space = c.parent();
    // When the viewport is the content's parent, its local rectangle is already in the wanted
    // space; otherwise its corners go through world space.
    if (space == view) {
        const Rect r = view->rect();
        return {r.min(), r.max()};
    }
    const Matrix4x4 toSpace = space ? space->worldToLocalMatrix() : Matrix4x4::identity;
    Box box;
    Enclose(view->GetWorldCorners(), [&toSpace](const Vector3& p) { return Vector2(toSpace.MultiplyPoint3x4(p)); },
            box.min, box.max);
    return box;
}

Vector2 ScrollRect::ClampOffset(const RectTransform& c, const Vector2& delta) const {
    const Box view = ViewBox(c);
    Box content = ContentBox(c);
    const Vector2 pivot = c.pivot();
    Vector2 offset;
    const bool axes[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i]) continue;
        // Content smaller than the view counts as view-sized, anchored at its pivot.
        const float excess = view.size()[i] - content.size()[i];
        if (excess > 0.0f) {
            // With a view of 0..100, content of 60..100 and pivot 1, the excess of 60 all goes
            // below: the box becomes 0..100 and the content rests at the top.
            content.min[i] -= excess * pivot[i];
            content.max[i] += excess * (1.0f - pivot[i]);
        }
        const float minOffset = view.min[i] - (content.min[i] + delta[i]);
        const float maxOffset = view.max[i] - (content.max[i] + delta[i]);
        // The content is now at least view-sized, so only one edge can be inside the view at a
        // time. The tolerance keeps rounding errors from causing corrections.
        if (minOffset < -0.001f)
            offset[i] = minOffset;
        else if (maxOffset > 0.001f)
            offset[i] = maxOffset;
    }
    return offset;
}

Vector2 ScrollRect::PointerInContentSpace(const RectTransform& c, const Vector2& screen) const {
    const Transform* space = c.parent();
    if (!space) return screen;
    if (const RectTransform* r = RectTransform::Find(space->gameObject())) {
        Vector2 local;
        if (r->ScreenPointToLocalPoint(screen, local)) return local;
    }
    // Reached when the parent has a plain Transform or its plane is seen edge-on; the screen point
    // is then taken as a world point at z 0.
    return Vector2(space->InverseTransformPoint(Vector3(screen.x, screen.y, 0.0f)));
}

Vector2 ScrollRect::ContentPosition(const RectTransform& c) const { return Vector2(c.localPosition()); }

// A disabled axis keeps its present coordinate whatever was asked for, z is kept, and an unchanged
// position is not written.
void ScrollRect::MoveContent(RectTransform& c, Vector2 position) {
    const Vector3 now = c.localPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position.x != now.x || position.y != now.y) c.SetLocalPosition(Vector3(position.x, position.y, now.z));
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.get();
    if (!c) return Vector2::zero;
    const Box view = ViewBox(*c);
    const Box box = ContentBox(*c);
    Vector2 value;
    for (int i = 0; i < 2; ++i) {
        const float hidden = box.size()[i] - view.size()[i];
        // With a view of 0..100 and content of -50..150, 100 units are hidden and 50 of them lie
        // below, giving 0.5. Content that hides nothing has no such fraction, so it reports 0 or 1
        // and the division by zero is avoided. The result is not clamped, so unrestricted content
        // can leave 0..1.
        value[i] = hidden <= 0.001f ? (view.min[i] > box.min[i] ? 1.0f : 0.0f) : (view.min[i] - box.min[i]) / hidden;
    }
    return value;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedAxis(0, value.x);
    SetNormalizedAxis(1, value.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* c = content.get();
    if (!c) return;
    const Box view = ViewBox(*c);
    const Box box = ContentBox(*c);
    const float hidden = box.size()[axis] - view.size()[axis];
    // Solves the formula of normalizedPosition for the content's position. With the same view of
    // 0..100 and content of -50..150, a value of 1 gives a shift of -50, which puts the content at
    // -100..100 with its upper edge on the view's.
    const float shift = view.min[axis] - value * hidden - box.min[axis];
    if (std::fabs(shift) <= 0.01f) return;
    Vector3 local = c->localPosition();
    local[axis] += shift;
    c->SetLocalPosition(local);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* c = content.get();
    // Since dragging_ stays false for other buttons, the OnDrag calls that follow are ignored too.
    if (!c || eventData.button != InputButton::Left || !isActiveAndEnabled()) return;
    dragging_ = true;
    velocity = Vector2::zero;
    pointerStart_ = PointerInContentSpace(*c, eventData.position);
    contentStart_ = ContentPosition(*c);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content.get();
    if (!c || !dragging_) return;
    // Measured from the start of the drag, not from the last event, so a pointer that overshoots a
    // clamped edge must come back as far before the content moves again.
    Vector2 position = contentStart_ + (PointerInContentSpace(*c, eventData.position) - pointerStart_);
    if (movementType == MovementType::Clamped) position += ClampOffset(*c, position - ContentPosition(*c));
    MoveContent(*c, position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::Step(float deltaTime) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 position = ContentPosition(*c);
    if (!dragging_ && deltaTime > 0.0f) {
        for (int i = 0; i < 2; ++i) {
            // Raising the rate to the frame time makes the slowing independent of the frame rate:
            // at 0.135, a speed of 1000 is 135 after one second however many frames it took.
            velocity[i] = inertia ? velocity[i] * std::pow(decelerationRate, deltaTime) : 0.0f;
            // The decay alone would never reach zero, so slow movement is cut off here.
            if (std::fabs(velocity[i]) < 1.0f) velocity[i] = 0.0f;
            position[i] += velocity[i] * deltaTime;
        }
    }
    // Runs without a drag as well, so content or a viewport that was resized or moved elsewhere is
    // brought back into bounds.
    if (movementType == MovementType::Clamped) position += ClampOffset(*c, position - ContentPosition(*c));
    MoveContent(*c, position);
    if (dragging_ && inertia && deltaTime > 0.0f) {
        // Measured after clamping, so pulling against an edge builds up no speed. The blend evens
        // out jerky pointer input: a frame of 0.02 seconds takes over a fifth of the new speed.
        const Vector2 moved = (ContentPosition(*c) - previousPosition_) / deltaTime;
        velocity = Vector2::Lerp(velocity, moved, deltaTime * 10.0f);
    }
    previousPosition_ = ContentPosition(*c);
    const Vector2 value = normalizedPosition();
    // lastValue_ starts at (-1, -1), outside the usual range, so the first step normally raises
    // the event too.
    if (value.x != lastValue_.x || value.y != lastValue_.y) {
        lastValue_ = value;
        onValueChanged.Invoke(value);
    }
}

void ScrollRect::UpdateAll(float deltaTime) {
    // A copy (kept between frames, so no allocation): value-changed listeners
    // may enable or disable scroll views.
    static std::vector<ScrollRect*> views;
    views.assign(Live().begin(), Live().end());
    // Membership is checked by address before the pointer is used, because an earlier listener may
    // have disabled the view; one enabled during the loop waits for the next call.
    for (ScrollRect* v : views)
        if (std::find(Live().begin(), Live().end(), v) != Live().end()) v->Step(deltaTime);
}

void ScrollRect::Awake() { RectTransform::Require(gameObject()); }

void ScrollRect::OnEnable() {
    Live().push_back(this);
    // Keeps movement made while disabled out of the next speed estimate.
    if (RectTransform* c = content.get()) previousPosition_ = ContentPosition(*c);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = Vector2::zero;
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

}  // namespace platform
