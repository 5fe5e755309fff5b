#pragma once
// Text standing in the world (floating labels, scores over a target): drawn
// in its object's XY plane, readable from a camera looking along +Z. One pixel
// of the font size spans characterSize / 10 world units.
#include "platform/render/Renderer.h"
#include "platform/render/TextRequest.h"

#include <string>

namespace platform {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
public:
    static constexpr int kDefaultFontSize = 13;

    std::string text;
    int fontSize = 0;  // 0: the default size
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;  // which point of the block sits at the origin
    TextAlignment alignment = TextAlignment::Left;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white;
    bool richText = true;

    void Collect(RenderContext& context) const override;
    // The request the window rasterises (crisp at a few times the nominal size).
    TextRequest request() const;
    float unitsPerPixel() const;
};

}  // namespace platform
