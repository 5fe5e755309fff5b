#pragma once
// Tweens of UI values, built on the tween library's getter/setter tweens with
// the widget as their target (destroying the widget stops them; Tweens::Kill
// on the widget stops them too): canvas-group and graphic alpha, graphic
// colour, image fill, anchored position (2D and 3D), size and the scroll
// view's normalised position.
#include "platform/tween/Tweens.h"

namespace platform {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;

struct UiTweens {
    static Tween Fade(CanvasGroup& group, float to, float duration);
    static Tween Fade(Graphic& graphic, float to, float duration);
    static Tween ColorTo(Graphic& graphic, const Color& to, float duration);
    static Tween FillAmount(Image& image, float to, float duration);
    static Tween AnchorPos(RectTransform& rect, const Vector2& to, float duration);
    static Tween AnchorPos3D(RectTransform& rect, const Vector3& to, float duration);
    static Tween SizeDelta(RectTransform& rect, const Vector2& to, float duration);
    static Tween VerticalNormalizedPos(ScrollRect& scroll, float to, float duration);
};

}  // namespace platform
