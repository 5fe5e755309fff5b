#pragma once
// Reads the JSON documents the game is given (scene data, templates, assets, settings,
// input scripts, the simulated remote configuration). A document nested deeper than
// kMaxDepth arrays and objects is refused while it is parsed, so nothing that walks a
// document afterwards (merges, copies, the loaders, the file discovery of asynchronous
// loads) can run out of stack. Problems come back as a short reason; each caller raises
// its own kind of error with it, naming the file.
#include <nlohmann/json.hpp>

#include <istream>
#include <string>
#include <string_view>

namespace platform {

class JsonReader {
public:
    // The game's own data nests fewer than 20 levels.
    static constexpr int kMaxDepth = 256;

    struct Result {
        nlohmann::json doc;   // null when `problem` is set
        std::string problem;  // empty when the document was read
        bool ok() const { return problem.empty(); }
    };

    static Result ReadFile(const std::string& path);
    static Result Parse(std::istream& in);
    static Result Parse(std::string_view text);
};

}  // namespace platform
