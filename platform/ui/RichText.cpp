/*
 * Splits label markup into runs of one style each, in one pass from left to right. Parser gathers
 * literal characters in a buffer and keeps a stack of open tags, each entry holding the complete
 * style in force inside it. An accepted tag first writes the buffer out in the old style and only
 * then changes the stack. Strip joins the texts of the same parse, so both agree on what counts as
 * a tag.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace platform {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kNamedColors = {{
    {"aqua", "#00ffff"},  {"black", "#000000"},    {"blue", "#0000ff"},   {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},  {"darkblue", "#0000a0"}, {"fuchsia", "#ff00ff"}, {"green", "#008000"},
    {"grey", "#808080"},  {"lightblue", "#add8e6"}, {"lime", "#00ff00"},   {"magenta", "#ff00ff"},
    {"maroon", "#800000"}, {"navy", "#000080"},    {"olive", "#808000"},  {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#ff0000"},     {"silver", "#c0c0c0"}, {"teal", "#008080"},
    {"white", "#ffffff"}, {"yellow", "#ffff00"},
}};

// The size check keeps a lone quote from serving as both ends; unmatched quotes stay in the value.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<Color> ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') return Color::FromHex(value);
    for (const auto& [name, hex] : kNamedColors)
        if (name == value) return Color::FromHex(hex);
    return std::nullopt;
}

std::optional<int> ParseSize(std::string_view value) {
    value = Unquote(value);
    int size = 0;
    // from_chars stops at the first character that is no digit, so "12px" parses as 12 but fails
    // the end check and the tag stays literal.
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
    return size;
}

struct OpenTag {
    // Points into the text being parsed, so it is valid only while that text lives.
    std::string_view name;
    TextStyle style;  // the style in force after the tag
};

// Applies an opening tag's content ("b", "color=#ff0000") to a style; false when it is no tag.
bool ApplyTag(std::string_view tag, std::string_view& name, TextStyle& style) {
    const size_t eq = tag.find('=');
    name = tag.substr(0, eq);
    // Without '=' the whole content must be b or i; with it only color and size count, so "b=1"
    // and a bare "color" are refused.
    if (eq == std::string_view::npos) {
        if (tag == "b") style.bold = true;
        if (tag == "i") style.italic = true;
        return tag == "b" || tag == "i";
    }
    const std::string_view value = tag.substr(eq + 1);
    if (name == "color") {
        auto c = ParseColor(value);
        if (c) style.color = *c;
        return c.has_value();
    }
    if (name == "size") {
        auto s = ParseSize(value);
        if (s) style.size = *s;
        return s.has_value();
    }
    return false;
}

class Parser {
public:
    explicit Parser(const TextStyle& base) : base_(base) {}

    void Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            const size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
            if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
            } else {
                // Only the '<' is consumed when a tag is refused, so a tag inside the refused
                // stretch is still found: "<<b>x" gives a literal '<' and then a bold x.
                pending_ += text[i];
                ++i;
            }
        }
        Flush();
    }

    std::vector<TextRun> runs;

private:
    const TextStyle& Current() const { return open_.empty() ? base_ : open_.back().style; }

    bool Tag(std::string_view tag) {
        if (!tag.empty() && tag.front() == '/') {
            // Only the innermost open tag can be closed: in "<b><i>x</b>" the "</b>" stays as
            // text.
            if (open_.empty() || open_.back().name != tag.substr(1)) return false;
            Flush();
            open_.pop_back();
            return true;
        }
        OpenTag next{{}, Current()};
        if (!ApplyTag(tag, next.name, next.style)) return false;
        // Flush reads Current(), so it must run before the push or the earlier text would take the
        // new style.
        Flush();
        open_.push_back(next);
        return true;
    }

    void Flush() {
        if (pending_.empty()) return;
        const TextStyle& s = Current();
        runs.push_back({std::move(pending_), s.color, s.bold, s.italic, s.size});
        // A moved-from string has an unspecified value, so it is emptied explicitly.
        pending_.clear();
    }

    TextStyle base_;
    std::vector<OpenTag> open_;
    std::string pending_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) {
    Parser parser(base);
    parser.Run(text);
    return std::move(parser.runs);
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    for (const TextRun& run : Parse(text, TextStyle{})) plain += run.text;
    return plain;
}

}  // namespace platform
