// The whole catalogue from a fresh store with the built-in player: every level is won,
// the mini-game levels among them each under its own kind, played through the pointer.
#include "app/Program.h"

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
    std::vector<std::string> args = {"limbrush", "--headless", "--autoplay", "--levels", "22",
                                     "--seed",   "7",          "--store",    store.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    const int status = game::RunProgram(int(argv.size()), argv.data());
    const std::string out = testing::internal::GetCapturedStdout();
    fs::remove(store);

    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("autoplay: 22 levels won, 0 failed"), std::string::npos) << out;
    for (const char* line : {"level 8 minigame:witch won", "level 13 minigame:security won",
                             "level 18 minigame:dragthrow won", "level 19 minigame:balloon won",
                             "level 20 minigame:wedding won", "level 21 minigame:archery won",
                             "level 22 minigame:cricket won"})
        EXPECT_NE(out.find(line), std::string::npos) << line;
}

}  // namespace
