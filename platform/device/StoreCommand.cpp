#include "platform/device/StoreCommand.h"

#include "platform/device/ProgressStore.h"
#include "platform/device/SqliteStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ostream>

namespace platform {
namespace {

constexpr const char* kUsage = "usage: limbrush store dump | get KEY | set KEY VALUE | reset [--store PATH]";

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string Shown(const StoreValue& value) {
    if (const int32_t* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    return Quoted(std::get<std::string>(value));
}

StoreValue Parsed(const std::string& text) {
    int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, number);
    if (!text.empty() && ec == std::errc() && stop == end) return number;
    return text;
}

bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// How many words a command takes, its name included; 0 for an unknown command.
size_t WordCount(const std::string& command) {
    if (command == "dump" || command == "reset") return 1;
    if (command == "get") return 2;
    return command == "set" ? 3 : 0;
}

// What is wrong with the words after "store", or nothing.
std::string ArgumentProblem(const std::vector<std::string>& args) {
    if (args.empty()) return "missing command";
    const std::string& command = args[0];
    const size_t expected = WordCount(command);
    if (expected == 0) return fmt::format("unknown command \"{}\"", command);
    if (args.size() != expected) return fmt::format("\"{}\" takes {} argument(s)", command, expected - 1);
    if (expected > 1 && (args[1].empty() || HasControlCharacter(args[1]))) {
        return "the key must be a non-empty text without control characters";
    }
    if (expected > 2 && HasControlCharacter(args[2])) return "the value must not hold control characters";
    return {};
}

}  // namespace

int RunStoreCommand(const std::vector<std::string>& args, const std::string& storePath, std::ostream& out,
                    std::ostream& err) {
    if (const std::string problem = ArgumentProblem(args); !problem.empty()) {
        err << problem << '\n' << kUsage << '\n';
        return 2;
    }
    SqliteStore store(storePath.empty() ? ProgressStore::DefaultPath() : storePath);
    const std::string& command = args[0];
    if (command == "dump") {
        for (const auto& [key, value] : store.Entries()) out << key << " = " << Shown(value) << '\n';
        return 0;
    }
    if (command == "get") {
        const StoreValue* value = store.Find(args[1]);
        if (!value) {
            err << "no value stored under \"" << args[1] << "\" in " << store.path() << '\n';
            return 1;
        }
        out << args[1] << " = " << Shown(*value) << '\n';
        return 0;
    }
    if (command == "set") {
        store.Set(args[1], Parsed(args[2]));
    } else {
        store.DeleteAll();
    }
    if (!store.Flush()) {
        err << "could not write the progress store at " << store.path() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace platform
