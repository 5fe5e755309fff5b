// The whole catalogue from a fresh store with the built-in player: every level is won,
// the mini-game levels and the ball-sport levels among them each under its own kind,
// played through the pointer.
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(MiniGamesEndToEnd, TheBuiltInPlayerWinsEveryMiniGameOfTheCatalogueFromAFreshStore) {
    const fs::path store = fs::temp_directory_path() / ("limbrush_minigames_" + std::to_string(::getpid()) + ".db");
    fs::remove(store);
    // 44 plays and the visits of the open world between them: none after a level that asks for a
    // side game, and none next to the meta games' or basketball's scenes.
    std::string out;
    const int status = game::test::RunLimbrush(
        {"--headless", "--autoplay", "--levels", "73", "--seed", "7", "--store", store.string()}, &out);
    fs::remove(store);

    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("autoplay: 73 levels won, 0 failed"), std::string::npos) << out;
    // Their places among the plays move as the catalogue and its side games grow: each is won.
    for (const char* line : {" minigame:witch won", " minigame:security won", " minigame:dragthrow won",
                             " minigame:balloon won", " minigame:wedding won", " minigame:archery won",
                             " minigame:cricket won", " minigame:basketball won", " meta:scene won",
                             " meta:golf won", " meta:bowling won", " meta:firebrigade won"})
        EXPECT_NE(out.find(line), std::string::npos) << line;
}

}  // namespace
