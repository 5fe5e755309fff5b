/*
 * Fills PlayerChoices from JSON through one table that pairs each name with its field, so the
 * lookup and the known names in the error text can't drift apart. The first problem throws, so a
 * partly read profile is never returned.
 */
#include "app/PlayerProfile.h"

#include "platform/core/JsonReader.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace game {
namespace {

using Chance = float PlayerChoices::*;
// Keep the size equal to the rows: a spare entry would hold a null name, which the loops below
// would read.
constexpr std::array<std::pair<const char*, Chance>, 4> kChoiceNames{{
    {"claimVideo", &PlayerChoices::claimVideo},
    {"takeCharacter", &PlayerChoices::takeCharacter},
    {"quitAfterWin", &PlayerChoices::quitAfterWin},
    {"quitAfterFail", &PlayerChoices::quitAfterFail},
}};

std::string KnownChoices() {
    std::string names;
    for (const auto& [name, field] : kChoiceNames) names += std::string(names.empty() ? "" : ", ") + name;
    return names;
}

void ReadChoice(PlayerChoices& choices, const std::string& key, const nlohmann::json& value, const std::string& where) {
    for (const auto& [name, field] : kChoiceNames) {
        if (key != name) continue;
        // The type is tested first, so a string or null gets this message instead of the JSON
        // library's own type error. Exactly 0 and 1 are accepted.
        if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 1)
            throw std::runtime_error(where + ": choices." + key + " must be a chance from 0 to 1");
        choices.*field = value.get<float>();
        return;
    }
    throw std::runtime_error(where + ": unknown choice \"" + key + "\" (known: " + KnownChoices() + ")");
}

}  // namespace

PlayerChoices PlayerProfile::LoadChoices(const std::string& path) {
    const std::string& where = path;
    const platform::JsonReader::Result read = platform::JsonReader::ReadFile(path);
    if (!read.ok()) throw std::runtime_error(where + ": " + read.problem);
    const nlohmann::json& data = read.doc;
    if (!data.is_object()) throw std::runtime_error(where + ": not a JSON object");
    // Starts from the struct's defaults, so an empty object gives 0 for every chance.
    PlayerChoices choices;
    for (const auto& [key, value] : data.items()) {
        if (key == "skill") continue;  // the population's skills, for the population run
        if (key != "choices" || !value.is_object())
            throw std::runtime_error(where + ": unknown key \"" + key + "\" (known: choices, skill)");
        for (const auto& [name, chance] : value.items()) ReadChoice(choices, name, chance, where);
    }
    return choices;
}

}  // namespace game
