// The hurdle, shooter and power levels played from the outside by the built-in player
// from a fresh store: a slow player is struck once by the log and once by the stone and
// wins each level on its retry; a player who takes videos takes the powers offered and
// their reward codes are paid.
#include "app/Program.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct PlayRun {
    int status = -1;
    std::string printed;
    std::string log;
};

PlayRun Play(const std::string& name, std::vector<std::string> extra) {
    const fs::path dir = fs::temp_directory_path() / ("limbrush_hurdles_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string store = (dir / (name + ".db")).string(), log = (dir / (name + ".log")).string();
    std::vector<std::string> args = {"limbrush", "--headless", "--autoplay", "--seed", "7", "--store", store, "--log", log};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    PlayRun run;
    testing::internal::CaptureStdout();
    run.status = game::RunProgram(int(argv.size()), argv.data());
    run.printed = testing::internal::GetCapturedStdout();
    std::ifstream in(log);
    run.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fs::remove_all(dir);
    return run;
}

TEST(HurdleLevelsEndToEnd, ASlowPlayerIsStruckOnceByTheLogAndOnceByTheStoneAndWinsBothOnTheRetry) {
    const PlayRun run = Play("slow", {"--autoplay-slow", "--levels", "25"});
    ASSERT_EQ(run.status, 0) << run.printed;
    for (const char* line : {"level 11 hurdle failed", "level 12 hurdle won", "level 24 shooter failed", "level 25 shooter won",
                             "a hurdle knocks the character down", "a shot hits the character", "a hurdle strikes: another chance"})
        EXPECT_NE(run.printed.find(line), std::string::npos) << line;
    EXPECT_NE(run.printed.find("autoplay: 21 levels won, 4 failed"), std::string::npos) << run.printed;
}

TEST(HurdleLevelsEndToEnd, AVideoPlayerTakesThePowersAndTheirCodesArePaid) {
    const PlayRun run = Play("video", {"--autoplay-video", "--levels", "27"});
    ASSERT_EQ(run.status, 0) << run.printed;
    EXPECT_NE(run.printed.find("autoplay: 27 levels won, 0 failed"), std::string::npos) << run.printed;
    for (int code : {13, 17, 23, 24})
        EXPECT_NE(run.log.find("reward paid: code " + std::to_string(code)), std::string::npos) << code;
    EXPECT_NE(run.printed.find("power granted: the power show"), std::string::npos);
}

}  // namespace
