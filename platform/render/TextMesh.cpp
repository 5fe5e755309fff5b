#include "platform/render/TextMesh.h"

#include "platform/scene/Transform.h"

#include <algorithm>

namespace platform {
namespace {
// Rasterised at this many pixels per nominal font pixel, up to the cap.
constexpr int kOversample = 4;
constexpr int kMaxRasterSize = 128;

int RasterSize(int fontSize) { return std::min(fontSize * kOversample, std::max(fontSize, kMaxRasterSize)); }

TextAnchor LineAnchor(TextAlignment a) {
    return a == TextAlignment::Center ? TextAnchor::UpperCenter
           : a == TextAlignment::Right ? TextAnchor::UpperRight
                                       : TextAnchor::UpperLeft;
}
}  // namespace

TextRequest TextMesh::request() const {
    TextRequest r;
    r.text = text;
    int nominal = fontSize > 0 ? fontSize : kDefaultFontSize;
    r.fontSize = RasterSize(nominal);
    r.fontStyle = fontStyle;
    r.color = color;
    r.richText = richText;
    r.alignment = LineAnchor(alignment);
    r.lineSpacing = lineSpacing;
    return r;
}

float TextMesh::unitsPerPixel() const {
    int nominal = fontSize > 0 ? fontSize : kDefaultFontSize;
    return characterSize * 0.1f * float(nominal) / float(RasterSize(nominal));
}

void TextMesh::Collect(RenderContext& context) const {
    if (text.empty()) return;
    TextDraw d;
    d.request = request();
    // A zero-size rect at the origin: the anchor's point of the block lands there.
    d.rect = Rect(0.0f, 0.0f, 0.0f, 0.0f);
    d.transform = transform().localToWorldMatrix();
    d.unitsPerPixel = unitsPerPixel();
    d.alpha = tint().a;
    d.anchor = anchor;
    context.pass.world.AddText(std::move(d));
}

}  // namespace platform
