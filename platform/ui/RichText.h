#pragma once
// The simple rich-text tags of labels: <color=#RRGGBB[AA]> (or a colour name),
// <b>, <i> and <size=N>, each closed by its </...> tag and nestable. A label's
// text splits into runs of one style each. Anything that is not a well-formed
// tag stays as literal text; a tag left open lasts to the end.
#include "platform/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;  // font size in points
};

struct TextStyle {
    Color color = Color::white;
    bool bold = false;
    bool italic = false;
    int size = 14;
};

class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
    // The text without its tags.
    static std::string Strip(std::string_view text);
};

}  // namespace platform
