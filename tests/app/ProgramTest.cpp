// The program's exit statuses and its reasons on standard error.
#include "app/Program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int RunLimbrush(std::vector<std::string> args) {
    args.insert(args.begin(), "limbrush");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return game::RunProgram(int(argv.size()), argv.data());
}

const std::string kBadData = std::string(LIMBRUSH_SOURCE_DIR) + "/tests/fixtures/app/bad";

struct Case {
    std::vector<std::string> args;
    int status;
    std::string reason;  // a fragment of standard error
};

TEST(Program, ExitStatusesAndReasons) {
    const Case cases[] = {
        {{"--version"}, 0, ""},
        {{"--headless", "--frames", "3"}, 0, ""},
        {{"--check-data"}, 0, ""},
        {{"--headless", "--scene", "NoSuchScene"}, 2, "NoSuchScene"},
        {{"--frames", "-4"}, 2, "frames"},
        {{"--no-such-option"}, 2, "no-such-option"},
        {{"--data", kBadData, "--check-data"}, 2, "Broken.json: object \"Root/Child\": field \"layer\""},
        {{"--data", kBadData, "--headless"}, 2, "field \"layer\""},
        {{"--data", "/no/such/folder", "--headless"}, 2, "/no/such/folder"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        int status = RunLimbrush(c.args);
        std::string err = testing::internal::GetCapturedStderr();
        std::string line = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(status, c.status) << line << "\n" << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << line << "\n" << err;
    }
}

}  // namespace
