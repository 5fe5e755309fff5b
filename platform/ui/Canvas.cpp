/*
 * Keeps a list of enabled canvases and fits the root ones to the screen. OnEnable attaches the
 * canvas to its RectTransform's parts, which is where CanvasAbove looks when it climbs the
 * hierarchy, and adds it to the shared list that FitAllToScreen walks. Whether a canvas is a root
 * is worked out on demand, so reparenting needs no bookkeeping here.
 */
#include "platform/ui/Canvas.h"

#include "platform/camera/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

namespace {

std::vector<Canvas*>& Live() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Starts at the parent, so a canvas never finds itself. Canvases detach in OnDisable, so a
// disabled one is passed over.
Canvas* CanvasAbove(const Transform& t) {
    for (const Transform* p = t.parent(); p; p = p->parent())
        if (const RectTransform* rt = RectTransform::Find(p->gameObject()))
            if (Canvas* c = rt->parts().canvas.get()) return c;
    return nullptr;
}

float SafeRatio(float value, float divisor) { return divisor != 0.0f ? value / divisor : 0.0f; }

}  // namespace

const std::vector<Canvas*>& Canvas::allCanvases() { return Live(); }

RectTransform& Canvas::rectTransform() const { return RectTransform::Require(gameObject()); }

bool Canvas::isRootCanvas() const { return CanvasAbove(transform()) == nullptr; }

const Canvas& Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* above = CanvasAbove(c->transform())) c = above;
    return *c;
}

// A nested canvas defers to its root, so its own scaler and scaleFactor_ have no effect.
float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas().scaleFactor();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler && scaler->enabled()) return scaler->ScaleFor(Vector2(float(Screen::width), float(Screen::height)));
    return scaleFactor_;
}

void Canvas::FitScreen() {
    if (!isRootCanvas()) return;
    // The floor keeps the division below finite when the scale is zero or negative.
    const float scale = Mathf::Max(scaleFactor(), 1e-4f);
    const Vector2 screen(float(Screen::width), float(Screen::height));
    RectTransform& rt = rectTransform();
    rt.SetAnchorMin(Vector2::zero);
    rt.SetAnchorMax(Vector2::zero);
    rt.SetPivot(Vector2(0.5f, 0.5f));
    // Size times scale gives the screen again: 1080 pixels at scale 0.5 make a canvas 2160 units
    // wide.
    rt.SetSizeDelta(screen / scale);
    const Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    // Position, rotation and scale are written only when they differ, so an unchanged canvas skips
    // those setters.
    if (!(rt.position() == centre)) rt.SetPosition(centre);
    if (!(rt.rotation() == Quaternion::identity)) rt.SetRotation(Quaternion::identity);
    // Dividing by the parent's scale cancels it: under a parent scaled by 2, a canvas scale of 0.5
    // needs a local scale of 0.25. A zero parent axis yields 0 rather than a division by zero.
    const Vector3 parentScale = rt.parent() ? rt.parent()->lossyScale() : Vector3::one;
    const Vector3 local(SafeRatio(scale, parentScale.x), SafeRatio(scale, parentScale.y), SafeRatio(scale, parentScale.z));
    if (!(rt.localScale() == local)) rt.SetLocalScale(local);
}

void Canvas::FitAllToScreen() {
    for (Canvas* c : Live()) c->FitScreen();
}

void Canvas::Awake() { RectTransform::Require(gameObject()); }

void Canvas::OnEnable() {
    UiParts::Attach(rectTransform().parts().canvas, this);
    Live().push_back(this);
    FitScreen();
}

void Canvas::OnDisable() {
    if (RectTransform* rt = RectTransform::Find(gameObject())) UiParts::Detach(rt->parts().canvas, this);
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

}  // namespace platform
