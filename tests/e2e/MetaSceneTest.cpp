// From the stand-alone meta scene to the main scene with the built-in player: the scene's
// three football levels, its golf level (two attempts) and its bowling level (three), each
// attempt a fresh load of the scene, then basketball as their side game, whose prize ends the meta level.
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The program's output for these arguments.
std::string Program(std::vector<std::string> args) {
    std::string out;
    const int status = game::test::RunLimbrush(std::move(args), &out);
    EXPECT_EQ(status, 0) << out;
    return out;
}

TEST(MetaSceneEndToEnd, TheMetaGamesThenBasketballThenTheMainScene) {
    const fs::path store = fs::temp_directory_path() / ("limbrush_metascene_" + std::to_string(::getpid()) + ".db");
    fs::remove(store);
    Program({"store", "set", "MetaLevel", "19", "--store", store.string()});
    const std::string out =
        Program({"--headless", "--autoplay", "--seed", "7", "--store", store.string(), "--scene", "MetaGame", "--levels", "6"});
    for (const char* line : {"level 1 meta:scene won", "level 2 meta:scene won", "level 3 meta:scene won",
                             "meta scene level 4 complete", "level 4 meta:scene won", "bowling: attempt 3 knocked",
                             "meta scene level 5 complete", "level 5 meta:scene won", "basketball start: meta level 20",
                             "level 6 minigame:basketball won", "scene MainMenu loaded",
                             "autoplay: 6 levels won, 0 failed, 100 coins"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    const std::string stored = Program({"store", "get", "MetaLevel", "--store", store.string()});
    EXPECT_NE(stored.find("-1"), std::string::npos) << stored;
    fs::remove(store);
}

}  // namespace
