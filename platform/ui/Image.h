#pragma once
// A picture or a plain colour: its sprite (none: a rectangle of `color`),
// tinted by `color`. Filled images show only part of it (`fillAmount` 0..1,
// horizontal, vertical or radial, see ImageFill); sliced ones keep the
// sprite's border unstretched.
#include "platform/ui/Graphic.h"
#include "platform/ui/ImageFill.h"
#include "platform/ui/Sprite.h"

#include <memory>

namespace platform {

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    // The visible part in normalised rectangle coordinates: the fill of a
    // filled image, the whole rectangle otherwise.
    int VisiblePolygon(ImageFill::Polygon& out) const;
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

private:
    float fillAmount_ = 1.0f;
};

}  // namespace platform
