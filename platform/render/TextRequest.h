#pragma once
// What a piece of text should look like once rasterised: the window turns it
// into a texture (and caches it while the request stays the same).
#include "platform/math/Color.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"

#include <cstddef>
#include <string>

namespace platform {

struct TextRequest {
    std::string text;
    int fontSize = 14;        // pixel height of the rasterised glyphs
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white;
    bool richText = true;     // <color=...>, <b>, <i>, <size=...> tags
    float wrapWidth = 0.0f;   // pixels; 0 = one line per line break
    TextAnchor alignment = TextAnchor::UpperLeft;  // line alignment inside the block
    float lineSpacing = 1.0f;

    bool operator==(const TextRequest&) const = default;
};

struct TextRequestHash {
    size_t operator()(const TextRequest& r) const;
};

// Vertical fraction of an anchor from the bottom: 0 lower, 0.5 middle, 1 upper.
inline float AnchorFractionFromBottom(TextAnchor anchor) { return 1.0f - AnchorFractionFromTop(anchor); }

}  // namespace platform
