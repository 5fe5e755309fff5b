/*
 * Turns a label's string and style fields into runs to draw, from the rich text parser or as one
 * run.
 */
#include "platform/ui/Text.h"

namespace platform {

std::vector<TextRun> Text::Runs() const {
    TextStyle base;
    base.color = color;
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    base.size = fontSize;
    if (supportRichText) return RichText::Parse(text, base);
    // An empty string gives no run.
    if (text.empty()) return {};
    return {TextRun{text, base.color, base.bold, base.italic, base.size}};
}

}  // namespace platform
