// The `store` command line: dump, get, set and reset against a store file.
#include "platform/core/Log.h"
#include "platform/device/SqliteStore.h"
#include "platform/device/StoreCommand.h"
#include "store_temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace platform;

namespace {

// Calls RunStoreCommand in-process with argument lists and checks its exit status and the text on
// its two output streams. Runs within a test share nothing but the store file at path, so a value
// set by one run reaches the next only through that file. Status 0 means success, 1 a missing key
// or a failed write, and 2 unusable arguments. The last test also passes a catalogue, which limits
// the keys and the type of their values.
class StoreCommandTest : public ::testing::Test {
protected:
    struct Result {
        int status;
        std::string out, err;
    };
    Result Run(std::vector<std::string> args) {
        std::ostringstream out, err;
        const int status = RunStoreCommand(args, path, out, err);
        return {status, out.str(), err.str()};
    }

    TempFolder folder;
    // The "fresh" folder is not created here, so the first successful set has to make it.
    std::string path = folder.File("fresh/progress.db");
};

TEST_F(StoreCommandTest, SetThenGetAndDumpShowKeyEqualsValue) {
    EXPECT_EQ(Run({"set", "Money", "500"}).status, 0);
    EXPECT_EQ(Run({"set", "MetaLevel", "-1"}).status, 0);
    EXPECT_EQ(Run({"set", "TIMER_KEY", "3/7/2026 4:05:09 PM"}).status, 0);
    EXPECT_EQ(Run({"set", "Quote", "say \"hi\""}).status, 0);

    const Result get = Run({"get", "Money"});
    EXPECT_EQ(get.status, 0);
    EXPECT_EQ(get.out, "Money = 500\n");
    // The dump is ordered by key, not by time of writing. Text is quoted with inner quotes
    // escaped, while integers are bare.
    EXPECT_EQ(Run({"dump"}).out,
              "MetaLevel = -1\nMoney = 500\nQuote = \"say \\\"hi\\\"\"\nTIMER_KEY = \"3/7/2026 4:05:09 PM\"\n");
}

TEST_F(StoreCommandTest, SetStoresAnIntegerOnlyForAWhole32BitNumber) {
    // The text 2147483648 is one above the 32-bit maximum and so stays text. "007" is a whole
    // number and loses its zeros, while a leading blank or a fraction keeps the text form. The
    // lowest integer is cast from a long long because its digits do not fit an int before
    // negation.
    const std::vector<std::pair<std::string, StoreValue>> cases = {
        {"42", 42},           {"-2147483648", int32_t(-2147483648LL)}, {"2147483648", "2147483648"},
        {"12abc", "12abc"},   {"", ""},                                 {" 5", " 5"},
        {"1.5", "1.5"},       {"007", 7},
    };
    for (const auto& [text, stored] : cases) {
        ASSERT_EQ(Run({"set", "Value", text}).status, 0) << text;
        // The value is read through SqliteStore rather than the get command so that its stored
        // type is compared too.
        EXPECT_EQ(*SqliteStore(path).Find("Value"), stored) << text;
    }
}

TEST_F(StoreCommandTest, ResetForgetsEverything) {
    Run({"set", "Money", "500"});
    EXPECT_EQ(Run({"reset"}).status, 0);
    EXPECT_EQ(Run({"dump"}).out, "");
    const Result get = Run({"get", "Money"});
    EXPECT_EQ(get.status, 1);
    EXPECT_NE(get.err.find("Money"), std::string::npos);
}

TEST_F(StoreCommandTest, BadArgumentsExitWithTwoAndTouchNothing) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"drop"}, {"get"}, {"get", ""}, {"set", "Money"}, {"set", "Money", "1", "2"},
        {"dump", "extra"}, {"set", "bad\nkey", "1"}, {"set", "Money", "1\n2"},
    };
    for (const auto& args : cases) {
        const Result result = Run(args);
        EXPECT_EQ(result.status, 2) << ::testing::PrintToString(args);
        EXPECT_NE(result.err.find("usage"), std::string::npos);
        EXPECT_EQ(result.out, "");
    }
    // No store file may appear, so the arguments have to be refused before the store is opened.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(StoreCommandTest, AWriteThatCannotReachTheFileIsReportedAsAFailure) {
    Log::SetQuiet(true);
    // A plain file takes the name of the folder that path needs, so the folder cannot be created.
    std::ofstream(folder.File("fresh")) << "a file where the folder should be";
    const Result result = Run({"set", "Money", "500"});
    Log::SetQuiet(false);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("could not write"), std::string::npos);
}

}  // namespace

// With the program's catalogue the command only takes the program's keys, with values of their type.
TEST_F(StoreCommandTest, WithACatalogueKeysAndValuesMustBeTheProgramsOwn) {
    // The lookup returns nothing for an unknown key. Money, with false, accepts only whole
    // numbers; Stamp, with true, holds text. The second value is what get shows while the key is
    // unwritten.
    const StoreCatalogue catalogue(
        [](std::string_view key) -> std::optional<StoreKeyInfo> {
            if (key == "Money") return StoreKeyInfo{false, 0};
            if (key == "Stamp") return StoreKeyInfo{true, std::string("never")};
            return std::nullopt;
        },
        {"Money", "Stamp"});
    auto run = [&](std::vector<std::string> args) {
        std::ostringstream out, err;
        const int status = RunStoreCommand(args, path, out, err, &catalogue);
        return Result{status, out.str(), err.str()};
    };
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out, err;  // a part of each
    };
    // The rows share one store file and depend on their order: Stamp is read before and after it
    // is set. Its "12" comes back quoted because the catalogue makes it text, where a plain set
    // would store an integer.
    const Case cases[] = {
        {{"set", "Money", "abc"}, 2, "", "whole number"},
        {{"set", "Money", "2147483648"}, 2, "", "whole number"},
        {{"set", "Mony", "5"}, 2, "", "did you mean \"Money\""},
        {{"get", "Stamp"}, 0, "Stamp = \"never\" (never written", ""},
        {{"set", "Stamp", "12"}, 0, "", ""},
        {{"get", "Stamp"}, 0, "Stamp = \"12\"\n", ""},
        {{"set", "Money", "-40"}, 0, "", ""},
        {{"get", "Money"}, 0, "Money = -40\n", ""},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args[1];
        // An empty expected part is found in any string, so "" in a row checks nothing.
        EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // This run has no catalogue, so a stray "Mony" entry would show up in the dump.
    EXPECT_EQ(Run({"dump"}).out, "Money = -40\nStamp = \"12\"\n") << "refused sets wrote nothing";
}
