#include "platform/core/JsonReader.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

using json = nlohmann::json;

// Parses with a callback that drops every container past the limit (so a deep document
// costs no memory) and remembers that it had to.
template <class Input>
JsonReader::Result ParseBounded(Input&& input) {
    bool tooDeep = false;
    const json::parser_callback_t bound = [&tooDeep](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= JsonReader::kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    JsonReader::Result result;
    result.doc = json::parse(std::forward<Input>(input), bound, false);
    if (tooDeep)
        result.problem = fmt::format("nested deeper than {} levels", JsonReader::kMaxDepth);
    else if (result.doc.is_discarded())
        result.problem = "malformed JSON";
    if (!result.ok()) result.doc = nullptr;
    return result;
}

}  // namespace

JsonReader::Result JsonReader::ReadFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return {nullptr, "is a folder, not a file"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, "cannot read the file"};
    return Parse(in);
}

JsonReader::Result JsonReader::Parse(std::istream& in) { return ParseBounded(in); }

JsonReader::Result JsonReader::Parse(std::string_view text) { return ParseBounded(text); }

}  // namespace platform
