/*
 * Runs one store command from its words and returns an exit code: 0 for success, 1 for a missing
 * value or a failed write, 2 for refused arguments. Words are checked first, then the key and
 * value against the catalogue if there is one, and only then is the SqliteStore opened. Reads
 * print from its loaded entries, while set and reset change it and end with a Flush that decides
 * the result.
 */
#include "platform/device/StoreCommand.h"

#include "platform/device/ProgressStore.h"
#include "platform/device/SqliteStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <variant>
#include <ostream>

namespace platform {
namespace {

constexpr const char* kUsage = "usage: limbrush store dump | get KEY | set KEY VALUE | reset [--store PATH]";

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        // Escaping keeps the closing quote unambiguous: a"b is shown as "a\"b".
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string Shown(const StoreValue& value) {
    // Integers are printed bare and texts quoted, so the number 5 and the text "5" look different.
    if (const int32_t* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    return Quoted(std::get<std::string>(value));
}

std::optional<int32_t> WholeNumber(const std::string& text) {
    int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, number);
    // The whole text must be consumed: "12x" stops early, "+5" and " 5" do not parse, and
    // 2147483648 is out of range.
    if (!text.empty() && ec == std::errc() && stop == end) return number;
    return std::nullopt;
}

StoreValue Parsed(const std::string& text) {
    // Without a catalogue the text decides the type, so "007" becomes the integer 7 and "7a" stays
    // text.
    if (const auto number = WholeNumber(text)) return *number;
    return text;
}

// The value `set` stores for a key of the catalogue, or the reason it refuses.
std::variant<StoreValue, std::string> Typed(const StoreKeyInfo& key, const std::string& name, const std::string& text) {
    // A text key takes digits as they are, so "007" keeps its zeros.
    if (key.text) return StoreValue(text);
    if (const auto number = WholeNumber(text)) return StoreValue(*number);
    return fmt::format("\"{}\" holds a whole number from -2147483648 to 2147483647, not \"{}\"", name, text);
}

// The catalogue's entry for the command's key, or the reason the key is refused.
std::variant<StoreKeyInfo, std::string> Known(const StoreCatalogue& catalogue, const std::string& key) {
    if (auto info = catalogue.Find(key)) return *info;
    return fmt::format("\"{}\" is not a key of the game (did you mean \"{}\"?)", key, catalogue.Nearest(key));
}

bool HasControlCharacter(const std::string& text) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and count
    // as control characters.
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
    // The command word is not counted in the message, so set reports 2 arguments.
    if (args.size() != expected) return fmt::format("\"{}\" takes {} argument(s)", command, expected - 1);
    if (expected > 1 && (args[1].empty() || HasControlCharacter(args[1]))) {
        return "the key must be a non-empty text without control characters";
    }
    if (expected > 2 && HasControlCharacter(args[2])) return "the value must not hold control characters";
    return {};
}

}  // namespace

int RunStoreCommand(const std::vector<std::string>& args, const std::string& storePath, std::ostream& out,
                    std::ostream& err, const StoreCatalogue* catalogue) {
    if (const std::string problem = ArgumentProblem(args); !problem.empty()) {
        err << problem << '\n' << kUsage << '\n';
        return 2;
    }
    const std::string& command = args[0];
    std::optional<StoreKeyInfo> key;
    std::optional<StoreValue> value;
    // With a catalogue, an unknown key or a value of the wrong type ends the command here. Without
    // one, both optionals stay empty and any valid key is accepted.
    if (catalogue && args.size() > 1) {
        auto known = Known(*catalogue, args[1]);
        if (const std::string* problem = std::get_if<std::string>(&known)) {
            err << *problem << '\n';
            return 2;
        }
        key = std::get<StoreKeyInfo>(known);
        if (command == "set") {
            auto typed = Typed(*key, args[1], args[2]);
            if (const std::string* problem = std::get_if<std::string>(&typed)) {
                err << *problem << '\n';
                return 2;
            }
            value = std::get<StoreValue>(typed);
        }
    }
    // Opened only after the checks, because the constructor may create a missing file or move a
    // damaged one aside, even for dump and get.
    SqliteStore store(storePath.empty() ? ProgressStore::DefaultPath() : storePath);
    if (command == "dump") {
        for (const auto& [key, value] : store.Entries()) out << key << " = " << Shown(value) << '\n';
        return 0;
    }
    if (command == "get") {
        const StoreValue* stored = store.Find(args[1]);
        // A catalogue key that was never written prints its default and counts as success; without
        // a catalogue the same lookup fails with 1.
        if (!stored && key) {
            out << args[1] << " = " << Shown(key->fallback) << " (never written: the default)\n";
            return 0;
        }
        if (!stored) {
            err << "no value stored under \"" << args[1] << "\" in " << store.path() << '\n';
            return 1;
        }
        out << args[1] << " = " << Shown(*stored) << '\n';
        return 0;
    }
    if (command == "set") {
        store.Set(args[1], value ? *value : Parsed(args[2]));
    } else {
        // Only reset gets here: dump and get have returned, and unknown commands were refused
        // above.
        store.DeleteAll();
    }
    // Set and DeleteAll report no failure themselves; a failed write or a store running in memory
    // only shows up as false here.
    if (!store.Flush()) {
        err << "could not write the progress store at " << store.path() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace platform
