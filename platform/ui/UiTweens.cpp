/*
 * Builds tweens that read and write one value of a widget. Each public function passes two small
 * lambdas to FloatTween or ValueTween; Accessors wraps them with a check that the widget still
 * exists, and the tween library gets the wrapped pair, with the widget as target. No start value
 * is passed, only the getter and the value to reach.
 */
#include "platform/ui/UiTweens.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace platform {

namespace {

// A getter/setter pair on a widget that reads nothing and writes nothing once it is gone.
template <class W, class V, class Get, class Set>
auto Accessors(W& widget, Get get, Set set) {
    // Both lambdas below copy the Ref and their functor, because the tween calls them after this
    // function's parameters are gone. Once the widget is destroyed, a float getter returns 0 and
    // the setter does nothing.
    Ref<W> ref = &widget;
    auto getter = [ref, get]() -> V { return ref ? get(*ref) : V{}; };
    auto setter = [ref, set](const V& v) {
        if (ref) set(*ref, v);
    };
    return std::make_pair(getter, setter);
}

template <class W, class Get, class Set>
Tween FloatTween(W& widget, float to, float duration, Get get, Set set) {
    auto [getter, setter] = Accessors<W, float>(widget, get, set);
    return Tweens::Float(getter, setter, to, duration).SetTarget(widget);
}

// V is deduced from the end value, so the type of `to` fixes what the getter returns: a Vector2
// target needs a property that reads and writes a Vector2.
template <class W, class V, class Get, class Set>
Tween ValueTween(W& widget, const V& to, float duration, Get get, Set set) {
    auto [getter, setter] = Accessors<W, V>(widget, get, set);
    return Tweens::To(getter, setter, to, duration).SetTarget(widget);
}

}  // namespace

Tween UiTweens::Fade(CanvasGroup& group, float to, float duration) {
    return FloatTween(group, to, duration, [](CanvasGroup& g) { return g.alpha; },
                      [](CanvasGroup& g, float a) { g.alpha = a; });
}

// Writes the alpha and leaves red, green and blue alone. ColorTo writes the alpha too, so the two
// running at once on one graphic overwrite each other's alpha.
Tween UiTweens::Fade(Graphic& graphic, float to, float duration) {
    return FloatTween(graphic, to, duration, [](Graphic& g) { return g.color.a; },
                      [](Graphic& g, float a) { g.color.a = a; });
}

Tween UiTweens::ColorTo(Graphic& graphic, const Color& to, float duration) {
    return ValueTween(graphic, to, duration, [](Graphic& g) { return g.color; },
                      [](Graphic& g, const Color& c) { g.color = c; });
}

Tween UiTweens::FillAmount(Image& image, float to, float duration) {
    return FloatTween(image, to, duration, [](Image& i) { return i.fillAmount(); },
                      [](Image& i, float f) { i.SetFillAmount(f); });
}

Tween UiTweens::AnchorPos(RectTransform& rect, const Vector2& to, float duration) {
    return ValueTween(rect, to, duration, [](RectTransform& r) { return r.anchoredPosition(); },
                      [](RectTransform& r, const Vector2& p) { r.SetAnchoredPosition(p); });
}

Tween UiTweens::AnchorPos3D(RectTransform& rect, const Vector3& to, float duration) {
    return ValueTween(rect, to, duration, [](RectTransform& r) { return r.anchoredPosition3D(); },
                      [](RectTransform& r, const Vector3& p) { r.SetAnchoredPosition3D(p); });
}

Tween UiTweens::SizeDelta(RectTransform& rect, const Vector2& to, float duration) {
    return ValueTween(rect, to, duration, [](RectTransform& r) { return r.sizeDelta(); },
                      [](RectTransform& r, const Vector2& s) { r.SetSizeDelta(s); });
}

Tween UiTweens::VerticalNormalizedPos(ScrollRect& scroll, float to, float duration) {
    return FloatTween(scroll, to, duration, [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
                      [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); });
}

}  // namespace platform
