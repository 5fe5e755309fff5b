// The hurdle, shooter and power levels played from the outside by the built-in player
// from a fresh store: a slow player is struck once by the log and once by the stone and
// wins each level on its retry; a player who takes videos takes the powers offered and
// their reward codes are paid.
#include "app/Program.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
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

// The kind and result of each level the built-in player left, in order (open-world visits aside).
std::vector<std::pair<std::string, std::string>> Levels(const std::string& printed) {
    std::vector<std::pair<std::string, std::string>> levels;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first, number, kind, result;
        // The open world's visits between the plays are left out.
        if (words >> first >> number >> kind >> result && first == "level" && kind != "world" &&
            (result == "won" || result == "failed"))
            levels.emplace_back(kind, result);
    }
    return levels;
}

TEST(HurdleLevelsEndToEnd, ASlowPlayerIsStruckOnceByTheLogAndOnceByTheStoneAndWinsBothOnTheRetry) {
    const PlayRun run = Play("slow", {"--autoplay-slow", "--levels", "48"});
    ASSERT_EQ(run.status, 0) << run.printed;
    for (const char* line : {"a hurdle knocks the character down", "a shot hits the character", "a hurdle strikes: another chance"})
        EXPECT_NE(run.printed.find(line), std::string::npos) << line;
    const auto levels = Levels(run.printed);
    for (const std::string kind : {"hurdle", "shooter"}) {
        int fails = 0;
        for (size_t i = 0; i < levels.size(); ++i) {
            if (levels[i] != std::pair{kind, std::string("failed")}) continue;
            ++fails;
            ASSERT_LT(i + 1, levels.size()) << kind;
            EXPECT_EQ(levels[i + 1], (std::pair{kind, std::string("won")})) << kind << ": the retry wins";
        }
        EXPECT_EQ(fails, 1) << kind << "\n" << run.printed;
    }
}

TEST(HurdleLevelsEndToEnd, AVideoPlayerTakesThePowersAndTheirCodesArePaid) {
    const PlayRun run = Play("video", {"--autoplay-video", "--levels", "65"});
    ASSERT_EQ(run.status, 0) << run.printed;
    EXPECT_NE(run.printed.find("autoplay: 65 levels won, 0 failed"), std::string::npos) << run.printed;
    for (int code : {13, 17, 23, 24})
        EXPECT_NE(run.log.find("reward paid: code " + std::to_string(code)), std::string::npos) << code;
    EXPECT_NE(run.printed.find("power granted: the power show"), std::string::npos);
}

}  // namespace
