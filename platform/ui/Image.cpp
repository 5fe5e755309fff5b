/*
 * Picks the part of its rectangle an image shows, with unfilled types taken as a full horizontal
 * fill, and can size the rectangle to the sprite.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

namespace platform {

int Image::VisiblePolygon(ImageFill::Polygon& out) const {
    if (type == Type::Filled) return ImageFill::Visible(fillMethod, fillOrigin, fillAmount_, fillClockwise, out);
    return ImageFill::Visible(FillMethod::Horizontal, 0, 1.0f, true, out);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rt = rectTransform();
    // With both anchors equal, the size is sizeDelta alone.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(sprite->size);
}

}  // namespace platform
