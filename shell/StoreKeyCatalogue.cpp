/*
 * Tells the store command which keys exist, which type each holds and what default it has.
 * Catalogue hands over Find, which classifies one concrete key, and the list from Names, where a
 * family appears as one pattern. Both walk the lists that FixedKey objects join in their
 * constructors, so Catalogue has to run after the keys of StoreKeys.h are constructed, or the name
 * list lacks them.
 */
#include "shell/StoreKeyCatalogue.h"

#include "platform/device/DailyRewardCalendar.h"
#include "shell/StoreKeys.h"

#include <cctype>

namespace game::keys {
namespace {

using platform::StoreKeyInfo;

// At `at`: one or more decimal digits; the position after them, or npos.
size_t Digits(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // An empty run gives npos, so a bare prefix such as "world" is not taken for a numbered key.
    return end > at ? end : std::string_view::npos;
}

// A key shorter than the prefix fails the first comparison, so Digits is not started past the end.
// In "world4" the digits end at 6, the key's length, so it passes; "world4x" fails.
bool Numbered(std::string_view key, std::string_view prefix) {
    return key.substr(0, prefix.size()) == prefix && Digits(key, prefix.size()) == key.size();
}

// "<task>Tutorial<level>"
bool TutorialKey(std::string_view key) {
    // For "0Tutorial5" the first run ends at 1, the infix covers 1 to 8 and the second run ends at
    // 10, the key's length.
    const size_t infix = Digits(key, 0);
    return infix != std::string_view::npos && key.substr(infix, TutorialInfix.size()) == TutorialInfix &&
           Digits(key, infix + TutorialInfix.size()) == key.size();
}

bool FamilyMember(std::string_view key) {
    // The two world prefixes do not clash: "world_c_12" fails for "world" because '_' is no digit.
    return Numbered(key, std::string(PlayerUnlockPrefix) + '_') || Numbered(key, WorldCharacterPrefix) ||
           Numbered(key, WorldPrefix) || Numbered(key, std::string(MetaGamePrefix) + '_') || TutorialKey(key);
}

std::optional<StoreKeyInfo> Find(std::string_view key) {
    for (const FixedKey<int>* fixed : FixedKey<int>::All())
        if (fixed->name() == key) return StoreKeyInfo{false, fixed->fallback()};
    // The flag in StoreKeyInfo is true for text keys and false for ints.
    for (const FixedKey<std::string>* fixed : FixedKey<std::string>::All())
        if (fixed->name() == key) return StoreKeyInfo{true, fixed->fallback()};
    if (FamilyMember(key)) return StoreKeyInfo{false, FamilyDefault};
    if (key == platform::DailyRewardCalendar::kClaimedDaysKey) return StoreKeyInfo{false, 0};
    if (key == platform::DailyRewardCalendar::kNextRewardKey) return StoreKeyInfo{true, std::string()};
    return std::nullopt;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const FixedKey<int>* fixed : FixedKey<int>::All()) names.push_back(fixed->name());
    for (const FixedKey<std::string>* fixed : FixedKey<std::string>::All()) names.push_back(fixed->name());
    // These two families put '_' between prefix and number, as keys::Joined does; the world
    // families below add none.
    for (std::string_view family : {PlayerUnlockPrefix, MetaGamePrefix})
        names.push_back(std::string(family) + "_<n>");
    names.push_back(std::string(WorldPrefix) + "<n>");
    names.push_back(std::string(WorldCharacterPrefix) + "<n>");
    names.push_back("<task>" + std::string(TutorialInfix) + "<level>");
    names.push_back(platform::DailyRewardCalendar::kClaimedDaysKey);
    names.push_back(platform::DailyRewardCalendar::kNextRewardKey);
    return names;
}

}  // namespace

platform::StoreCatalogue Catalogue() { return platform::StoreCatalogue(Find, Names()); }

}  // namespace game::keys
