/*
 * Keeps a UI element's local position and size in step with its anchors, pivot and parent
 * rectangle. The anchor reference and size are cached by Adopt, together with the parent they were
 * computed for, and rect() refreshes them when that parent differs. The layout setters go through
 * ChangeLayout, which holds anchoredPosition steady and passes a changed rectangle down via
 * RelayoutChildren and Relayout. Code that changes the layout must read the anchored position
 * before Adopt replaces the reference it is measured from.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"

#include <cmath>
#include <typeinfo>

namespace platform {

namespace {
bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace

RectTransform& RectTransform::Require(GameObject& object) {
    if (RectTransform* existing = Find(object)) return *existing;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Find(const GameObject& object) {
    // The class is final, so comparing the exact type is enough (and far cheaper
    // than a cast search; layout and hit-testing ask this for every element).
    Transform& t = object.transform();
    return typeid(t) == typeid(RectTransform) ? static_cast<RectTransform*>(&t) : nullptr;
}

// Without a parent, or under one that has no RectTransform, a default Rect is used.
Rect RectTransform::ParentRect() const {
    const RectTransform* p = parent() ? Find(parent()->gameObject()) : nullptr;
    return p ? p->rect() : Rect();
}

// Refreshes the caches without moving the element. Recording the current local position lets
// OnParentChanged tell later whether something else moved it.
void RectTransform::Adopt() const {
    const Rect parentRect = ParentRect();
    layoutParent_ = parent();
    adopted_ = true;
    anchorReference_ = layout_.AnchorReference(parentRect);
    size_ = layout_.Size(parentRect);
    laidOutLocal_ = localPosition();
}

// The origin is the pivot: size 100 x 40 with pivot (0.5, 0) spans x from -50 to 50 and y from 0
// to 40.
Rect RectTransform::CachedRect() const { return Rect(-Vector2::Scale(layout_.pivot, size_), size_); }

Rect RectTransform::rect() const {
    // ParentRect calls the parent's rect() in turn, so an outdated parent is refreshed before its
    // size is used.
    if (!adopted_ || layoutParent_ != parent()) Adopt();
    return CachedRect();
}

Vector2 RectTransform::anchoredPosition() const {
    rect();  // brings the cached anchor reference up to date
    return Vector2(localPosition()) - anchorReference_;
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    const Vector3 anchored3D = anchoredPosition3D();
    SetAnchoredPosition3D(Vector3(v.x, v.y, anchored3D.z));
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return Vector3(a.x, a.y, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    rect();
    const Vector3 next(anchorReference_.x + v.x, anchorReference_.y + v.y, v.z);
    if (!Same(next, localPosition())) SetLocalPosition(next);
    // Recorded even when the position was already right, as it is the baseline OnParentChanged
    // compares with.
    laidOutLocal_ = next;
}

// In a 400-wide parent with a centred pivot, moving both x anchors from 0.5 to 0 shifts the
// reference from 0 to -200. An anchored x of 30 is kept, so local x goes from 30 to -170.
void RectTransform::ChangeLayout(const RectLayout& next) {
    const Vector3 anchored = anchoredPosition3D();
    const Rect before = rect();
    layout_ = next;
    Adopt();
    SetAnchoredPosition3D(anchored);
    // Children depend on this rectangle alone, so an unchanged one ends the pass here. A pivot
    // change counts too where it shifts the rectangle's minimum.
    if (!(CachedRect() == before)) RelayoutChildren();
}

// Called after the parent's rectangle changed. The anchored position is worked out from the old
// cached reference, then applied to the new one.
void RectTransform::Relayout() {
    if (!adopted_ || layoutParent_ != parent()) return OnParentChanged();
    const Rect before = CachedRect();
    const Vector3 local = localPosition();
    const Vector3 anchored(local.x - anchorReference_.x, local.y - anchorReference_.y, local.z);
    Adopt();
    SetAnchoredPosition3D(anchored);
    if (!(CachedRect() == before)) RelayoutChildren();
}

void RectTransform::RelayoutChildren() {
    for (Transform* child : children())
        if (RectTransform* r = Find(child->gameObject())) r->Relayout();
}

void RectTransform::OnParentChanged() {
    // SetParent kept either the world placement (and recomputed the local
    // position) or the local one. A local position still equal to the one the
    // layout last gave means the local placement was kept: the element then
    // keeps its anchoredPosition under the new parent, as UI elements
    // instantiated under a parent do. Otherwise its world placement stays.
    const bool keptLocal = adopted_ && Same(localPosition(), laidOutLocal_);
    // This and the next two values must be taken before Adopt overwrites the cached reference,
    // size and baseline.
    const Vector3 local = localPosition();
    const Vector3 anchored(local.x - anchorReference_.x, local.y - anchorReference_.y, local.z);
    const Rect before = adopted_ ? CachedRect() : Rect();
    Adopt();
    if (keptLocal) SetAnchoredPosition3D(anchored);
    if (!(CachedRect() == before)) RelayoutChildren();
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    // An exact match skips the relayout, so setting the same value every frame stays cheap.
    if (Same(v, layout_.anchorMin)) return;
    RectLayout next = layout_;
    next.anchorMin = v;
    ChangeLayout(next);
}

void RectTransform::SetAnchorMax(const Vector2& v) {
    if (Same(v, layout_.anchorMax)) return;
    RectLayout next = layout_;
    next.anchorMax = v;
    ChangeLayout(next);
}

void RectTransform::SetPivot(const Vector2& v) {
    if (Same(v, layout_.pivot)) return;
    RectLayout next = layout_;
    next.pivot = v;
    ChangeLayout(next);
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    if (Same(v, layout_.sizeDelta)) return;
    RectLayout next = layout_;
    next.sizeDelta = v;
    ChangeLayout(next);
}

// The offset of the lower-left corner from the anchor box's lower-left corner; the parent's size
// cancels out, leaving sizeDelta and pivot.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(layout_.sizeDelta, layout_.pivot);
}

// Moves the lower-left corner while the upper-right stays. With sizeDelta 100, pivot 0.5 and
// position 0, going from -50 to -30 gives shift 20, sizeDelta 80 and position 10, so offsetMax
// remains 50.
void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 shift = v - offsetMin();
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(shift, Vector2::one - layout_.pivot);
    SetSizeDelta(layout_.sizeDelta - shift);
    SetAnchoredPosition(anchored);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(layout_.sizeDelta, Vector2::one - layout_.pivot);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 shift = v - offsetMax();
    // Computed before SetSizeDelta, because offsetMax depends on the sizeDelta being replaced.
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(shift, layout_.pivot);
    SetSizeDelta(layout_.sizeDelta + shift);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = int(axis);
    const Vector2 parentSize = ParentRect().size();
    Vector2 delta = layout_.sizeDelta;
    // Subtracts what the anchors already span: size 300 in a 400-wide parent with anchors 0.25 and
    // 0.75 needs a sizeDelta of 300 - 200 = 100.
    delta[i] = size - parentSize[i] * (layout_.anchorMax[i] - layout_.anchorMin[i]);
    SetSizeDelta(delta);
}

// Corner order is lower-left, upper-left, upper-right, lower-right in local space.
std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint(Vector3(r.xMin(), r.yMin(), 0.0f)), TransformPoint(Vector3(r.xMin(), r.yMax(), 0.0f)),
            TransformPoint(Vector3(r.xMax(), r.yMax(), 0.0f)), TransformPoint(Vector3(r.xMax(), r.yMin(), 0.0f))};
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screen, Vector2& local) const {
    // Solve the x and y rows of world = M * (u, v, 0, 1) for (u, v).
    const Matrix4x4& m = localToWorldMatrix();
    const float a = m(0, 0), b = m(0, 1), c = m(1, 0), d = m(1, 1);
    const float det = a * d - b * c;
    // A determinant near zero means the plane is edge-on or scaled flat, so no single local point
    // exists; local is left unwritten.
    if (std::fabs(det) < 1e-12f) return false;
    const float x = screen.x - m(0, 3);
    const float y = screen.y - m(1, 3);
    local = Vector2((d * x - b * y) / det, (a * y - c * x) / det);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen) const {
    Vector2 local;
    // The order matters: local holds a value only once the conversion has succeeded.
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

}  // namespace platform
