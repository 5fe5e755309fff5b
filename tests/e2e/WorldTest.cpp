// The open world from the outside: from a fresh store the built-in player wins the first
// level, is sent to the world (the remote offer's default: after every level), walks there
// with the joystick through the pointer, buys the brawler, leaves through the close button
// and plays the next level as the brawler; as a video player it also takes a reward spot's
// coins there.
#include "app/Program.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class WorldEndToEnd : public testing::Test {
protected:
    WorldEndToEnd() : store_(fs::temp_directory_path() / ("limbrush_world_" + std::to_string(::getpid()) + ".db")) {
        fs::remove(store_);
    }
    ~WorldEndToEnd() override { fs::remove(store_); }

    std::string Run(std::vector<std::string> args) {
        args.insert(args.begin(), "limbrush");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        testing::internal::CaptureStdout();
        status_ = game::RunProgram(int(argv.size()), argv.data());
        return testing::internal::GetCapturedStdout();
    }
    std::string Play(int levels, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless", "--autoplay", "--levels", std::to_string(levels),
                                         "--seed",     "7",          "--store",  store_.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return Run(args);
    }
    int Stored(const std::string& key) {
        const std::string out = Run({"store", "get", key, "--store", store_.string()});
        const size_t at = out.find(" = ");
        return at == std::string::npos ? -1 : std::stoi(out.substr(at + 3));
    }

    fs::path store_;
    int status_ = -1;
};

TEST_F(WorldEndToEnd, TheBuiltInPlayerBuysACharacterInTheWorldAndPlaysItInTheNextLevel) {
    const std::string out = Play(3);
    ASSERT_EQ(status_, 0) << out;
    for (const char* line : {"level 1 normal won", "level 2 world won", "level 3 normal won"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_NE(out.find("autoplay: 3 levels won, 0 failed, 150 coins"), std::string::npos) << out;
    EXPECT_EQ(Stored("world_c_2"), 100);
    EXPECT_EQ(Stored("Player_Unlock_2"), 1);
    EXPECT_EQ(Stored("Player"), 2);
    EXPECT_EQ(Stored("Level"), 2);
    // The next run goes on with the brawler; what was bought stays bought and is not paid again.
    const std::string again = Play(2);
    EXPECT_NE(again.find("autoplay: 2 levels won, 0 failed, 350 coins"), std::string::npos) << again;
    EXPECT_EQ(Stored("Player"), 2);
}

TEST_F(WorldEndToEnd, AVideoPlayerAlsoTakesARewardSpotsCoins) {
    const std::string out = Play(2, {"--autoplay-video"});
    ASSERT_EQ(status_, 0) << out;
    EXPECT_NE(out.find("level 2 world won"), std::string::npos) << out;
    EXPECT_NE(out.find("rewarded ad (mediation): world_reward_100"), std::string::npos) << out;
    EXPECT_EQ(Stored("world_c_2"), 100);
}

}  // namespace
