// The menu screens from the outside: `limbrush --headless --autoplay-menus --levels 2` from a
// fresh store visits the daily reward, the fortune wheel, the stories, the settings and the
// characters through the pointer, then wins its two levels; the store ends with the bought
// character in "Player", the video character unlocked, the music on, and "Money" holding
// exactly the daily reward, the wheel prize, the two levels' coins less the price paid.
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using game::test::RunLimbrush;
using game::test::Stored;

namespace fs = std::filesystem;

// The number after `prefix` in the one line that holds it.
int NumberAfter(const std::string& text, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) return -1;
    return std::stoi(m[1].str());
}

TEST(MenuTourTest, AFreshPlayerVisitsEveryScreenAndEachRewardIsPaidOnce) {
    const fs::path dir = fs::temp_directory_path() / ("limbrush_menus_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string store = (dir / "menus.store").string();
    std::string out;
    ASSERT_EQ(RunLimbrush({"--headless", "--autoplay-menus", "--levels", "3", "--seed", "7", "--store", store}, &out), 0)
        << out;
    EXPECT_NE(out.find("menus: visited daily reward, fortune wheel, stories, settings, characters"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("could not be done"), std::string::npos) << out;
    // The world follows the first level; the brawler bought on the character screen counts as bought there.
    EXPECT_NE(out.find("level 2 world won"), std::string::npos) << out;
    EXPECT_NE(out.find("level 3 normal won"), std::string::npos) << out;

    const int daily = NumberAfter(out, R"(daily reward: day 1 collected, \+(\d+) coins)");
    const int prize = NumberAfter(out, R"(fortune wheel: prize \w+, \+(\d+) coins)");
    const int price = NumberAfter(out, R"(Brawler bought for (\d+) coins)");
    const int levelCoins = NumberAfter(out, R"(autoplay: 3 levels won, 0 failed, (\d+) coins)");
    EXPECT_EQ(daily, 100);
    EXPECT_GE(prize, 0);
    EXPECT_EQ(price, 100);
    EXPECT_NE(out.find("Racer unlocked by video"), std::string::npos) << out;
    // Levels 1 and 2 pay 100 and 150 with the 1x claim.
    EXPECT_EQ(levelCoins, daily + prize - price + 250);
    EXPECT_EQ(Stored(store, "Money"), levelCoins);
    EXPECT_EQ(Stored(store, "Player"), 2);
    EXPECT_EQ(Stored(store, "Player_Unlock_3"), 1);
    EXPECT_EQ(Stored(store, "MusicState"), 1);
    EXPECT_EQ(Stored(store, "DailyReward.ClaimedDays"), 1);
    fs::remove_all(dir);
}

}  // namespace
