// The key families must give exactly the texts the save already holds.
#include "shell/StoreKeyCatalogue.h"
#include "shell/StoreKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

// Compares whole key texts, since a changed prefix, separator or digit would make values already
// saved unreachable. Numbers of two and three digits are included to catch padding or cutting.
TEST(StoreKeysTest, FamiliesWritePlainDecimalNumbers) {
    const std::vector<std::pair<StoreKey<int>, std::string>> cases = {
        {keys::PlayerUnlock(0), "Player_Unlock_0"},
        {keys::PlayerUnlock(7), "Player_Unlock_7"},
        {keys::PlayerUnlock(10), "Player_Unlock_10"},
        {keys::World(4), "world4"},
        {keys::World(12), "world12"},
        {keys::WorldCharacter(12), "world_c_12"},
        {keys::MetaGame(2), "META_GAME_2"},
        {keys::Tutorial(0, 5), "0Tutorial5"},
        {keys::Tutorial(3, 120), "3Tutorial120"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made.name(), expected);
}

// Joined takes the prefix without its trailing underscore and adds that itself. The last check
// ties it to PlayerUnlock, so both ways of building a key reach the same stored entry.
TEST(StoreKeysTest, TheJoinedFormOfTheSelectionScreensGivesTheSameText) {
    for (int n : {0, 7, 10, 23}) {
        EXPECT_EQ(keys::Joined("Player_Unlock", n), "Player_Unlock_" + std::to_string(n));
        EXPECT_EQ(keys::Joined("META_GAME", n), "META_GAME_" + std::to_string(n));
        EXPECT_EQ(keys::Joined("Player_Unlock", n), keys::PlayerUnlock(n).name());
    }
}

}  // namespace

namespace {

// Find matches the exact spelling and gives an empty optional for an unknown key.
TEST(StoreKeysTest, TheCatalogueKnowsEveryFixedKeyAndFamilyMemberWithItsType) {
    const platform::StoreCatalogue catalogue = game::keys::Catalogue();
    struct Case {
        const char* key;
        bool known, text;
    };
    // The flags are known, then text; text is compared only for keys that are found. The last four
    // are near misses: no number, a letter for the number, no leading task number, and the wrong
    // case.
    for (const Case& c : {Case{"Money", true, false}, Case{"MetaLevel", true, false}, Case{"TIMER_KEY", true, true},
                          Case{"Player_Unlock_12", true, false}, Case{"world4", true, false},
                          Case{"world_c_7", true, false}, Case{"META_GAME_2", true, false},
                          Case{"3Tutorial120", true, false}, Case{"DailyReward.NextRewardTime", true, true},
                          Case{"Player_Unlock_", false, false}, Case{"worldx", false, false},
                          Case{"Tutorial5", false, false}, Case{"money", false, false}}) {
        const auto info = catalogue.Find(c.key);
        EXPECT_EQ(info.has_value(), c.known) << c.key;
        if (info) {
            EXPECT_EQ(info->text, c.text) << c.key;
        }
    }
    // std::get throws if the fallback is held as another type, so this checks the type as well as
    // the value.
    EXPECT_EQ(std::get<int32_t>(catalogue.Find("MetaLevel")->fallback), -1);
    // Find rejects "money" above, while Nearest still leads from it to the real key.
    EXPECT_EQ(catalogue.Nearest("money"), "Money");
}

}  // namespace
