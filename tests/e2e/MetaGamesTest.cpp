// The ball-sport levels of the main scene played from the outside: from a store that asks
// for golf, bowling or the fire brigade, the built-in player wins it through the pointer
// only (golf's two attempts, bowling's three with a strike, every fire out) and its prize
// is paid into "Money" once; the player is back on the normal catalogue afterwards.
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using game::test::RunLimbrush;
using game::test::Stored;

namespace fs = std::filesystem;

TEST(MetaGamesEndToEnd, EachBallSportLevelIsWonThroughThePointerAndPaysItsPrizeOnce) {
    const struct {
        int metaLevel;
        const char* kind;
        int prize;
        const char* detail;  // a line its play prints
    } games[] = {{19, "meta:golf", 600, "level start: meta level 20"},
                 {20, "meta:bowling", 600, "knocked 10 of 10 pins"},
                 {21, "meta:firebrigade", 700, "level start: meta level 22"}};
    for (const auto& g : games) {
        const std::string store =
            (fs::temp_directory_path() / ("limbrush_metagames_" + std::to_string(::getpid()) + ".db")).string();
        fs::remove(store);
        for (const auto& [key, value] : {std::pair{"Player", 0}, {"bonuslevel", 1}, {"MetaLevel", g.metaLevel}})
            ASSERT_EQ(RunLimbrush({"store", "set", key, std::to_string(value), "--store", store}), 0);
        std::string out;
        ASSERT_EQ(RunLimbrush({"--headless", "--autoplay", "--levels", "1", "--seed", "7", "--scene", "MainMenu", "--store", store},
                      &out),
                  0)
            << out;
        EXPECT_NE(out.find(std::string("level 1 ") + g.kind + " won"), std::string::npos) << out;
        EXPECT_NE(out.find(g.detail), std::string::npos) << g.kind << "\n" << out;
        EXPECT_EQ(Stored(store, "Money"), g.prize) << g.kind;
        EXPECT_EQ(Stored(store, "MetaLevel"), -1) << g.kind << ": the meta level is over";
        fs::remove(store);
    }
}

}  // namespace
