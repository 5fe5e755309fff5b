#pragma once
// A label: its string, font size and style, colour and alignment in its
// rectangle. With rich text on, the simple colour / bold / italic / size tags
// style parts of it (see RichText).
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace platform {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic {
public:
    Text() { color = Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f); }

    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    float lineSpacing = 1.0f;

    // The styled runs to draw, in order (the whole text as one run without rich text).
    std::vector<TextRun> Runs() const;
};

}  // namespace platform
