/*
 * Every entry point ends in one bounded parse that returns either a document or a reason, with no
 * exception for malformed text. A parser callback enforces the nesting limit while the text is
 * read. Only when the text proves malformed is it parsed a second time, with exceptions on, to
 * learn where it broke.
 */
#include "platform/core/JsonReader.h"

#include <fmt/format.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

using json = nlohmann::json;

// A callback that drops every container past the limit (so a deep document costs no
// memory) and remembers that it had to.
json::parser_callback_t Bound(bool& tooDeep) {
    return [&tooDeep](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        // The outermost container has depth 0, so 256 nested levels pass and the 257th sets the
        // flag.
        if (opens && depth >= JsonReader::kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
}

// Where the text stops being JSON, as "line L, column C" (both from 1).
std::string WhereMalformed(std::string_view text) {
    bool tooDeep = false;
    size_t byte = text.size();
    try {
        const json parsed = json::parse(text, Bound(tooDeep), true);
        (void)parsed;
    } catch (const json::parse_error& e) {
        // The parser's byte position counts from 1 and can lie one past the end when the text
        // stops too early.
        byte = std::min<size_t>(e.byte, text.size() + 1);
    }
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("malformed JSON at line {}, column {}", line, column);
}

JsonReader::Result ParseBounded(std::string_view text) {
    bool tooDeep = false;
    JsonReader::Result result;
    result.doc = json::parse(text, Bound(tooDeep), false);
    // Tested first, because dropping containers can leave a discarded document even when the text
    // is well formed.
    if (tooDeep)
        result.problem = fmt::format("nested deeper than {} levels", JsonReader::kMaxDepth);
    else if (result.doc.is_discarded())
        result.problem = WhereMalformed(text);
    if (!result.ok()) result.doc = nullptr;
    return result;
}

}  // namespace

JsonReader::Result JsonReader::ReadFile(const std::string& path) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on some systems and then read as empty text, which
    // would give a misleading reason.
    if (std::filesystem::is_directory(path, ec)) return {nullptr, "is a folder, not a file"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, "cannot read the file"};
    return Parse(in);
}

JsonReader::Result JsonReader::Parse(std::istream& in) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ParseBounded(text);
}

JsonReader::Result JsonReader::Parse(std::string_view text) { return ParseBounded(text); }

}  // namespace platform
