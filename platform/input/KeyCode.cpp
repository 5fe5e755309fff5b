/*
 * Keeps one table of key names and integer codes: KeyCodeNames exposes it, and ParseKeyCode
 * searches it for an exact, case-sensitive match. The table is built on the first call and shared
 * from then on.
 */
#include "platform/input/KeyCode.h"

namespace platform {

namespace {

using NameList = std::vector<std::pair<std::string, int>>;

// Appends count entries whose label and code rise together: prefix "F", first F1, count 12 and
// firstLabel 1 give "F1" to "F12".
void AddRun(NameList& out, const std::string& prefix, KeyCode first, int count, int firstLabel) {
    for (int i = 0; i < count; ++i) out.emplace_back(prefix + std::to_string(firstLabel + i), int(first) + i);
}

NameList BuildNames() {
    NameList names = {{"None", 0},    {"Backspace", 8}, {"Tab", 9},   {"Return", 13},
                      {"Pause", 19},  {"Escape", 27},   {"Space", 32}};
    AddRun(names, "Alpha", KeyCode::Alpha0, 10, 0);
    // Needs the KeyCode values from A onwards to be consecutive, as the letter and the code
    // advance by the same i.
    for (int i = 0; i < 26; ++i) names.emplace_back(std::string(1, char('A' + i)), int(KeyCode::A) + i);
    names.insert(names.end(), {{"Delete", 127}, {"KeypadEnter", 271}, {"UpArrow", 273}, {"DownArrow", 274},
                               {"RightArrow", 275}, {"LeftArrow", 276}, {"Insert", 277}, {"Home", 278},
                               {"End", 279}, {"PageUp", 280}, {"PageDown", 281}});
    AddRun(names, "F", KeyCode::F1, 12, 1);
    names.insert(names.end(), {{"RightShift", 303}, {"LeftShift", 304}, {"RightControl", 305},
                               {"LeftControl", 306}, {"RightAlt", 307}, {"LeftAlt", 308}});
    return names;
}

}  // namespace

const std::vector<std::pair<std::string, int>>& KeyCodeNames() {
    static const NameList names = BuildNames();
    return names;
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    for (const auto& [n, value] : KeyCodeNames())
        if (n == name) return KeyCode(value);
    return std::nullopt;
}

}  // namespace platform
