// The program's exit statuses and its reasons on standard error, and what one seed gives.
#include "app/Program.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/DateTime.h"
#include "platform/device/ProgressStore.h"
#include "platform/device/SqliteStore.h"
#include "platform/scene/Assets.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Calls the program in this process, as main would. The arguments are taken by value because argv
// needs writable characters that stay alive until RunProgram returns.
int RunLimbrush(std::vector<std::string> args) {
    // The program name goes in before any pointer is taken: inserting moves the strings, which
    // would leave earlier pointers dangling.
    args.insert(args.begin(), "limbrush");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return game::RunProgram(int(argv.size()), argv.data());
}

// Runs the program with its transcript out of the way; returns the status and standard error.
std::pair<int, std::string> RunQuietly(std::vector<std::string> args) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = RunLimbrush(std::move(args));
    // The text is thrown away, but the call is still needed to end the capture and give standard
    // output back.
    testing::internal::GetCapturedStdout();
    return {status, testing::internal::GetCapturedStderr()};
}

const std::string kBadData = std::string(LIMBRUSH_SOURCE_DIR) + "/tests/fixtures/app/bad";
// An event volume whose entry list names an action that does not exist.
const std::string kBadCallback = std::string(LIMBRUSH_SOURCE_DIR) + "/tests/fixtures/app/badcallback";

struct Case {
    std::vector<std::string> args;
    int status;
    std::string reason;  // a fragment of standard error
};

// These runs share one process with no FreshStart between them. The rows that use the default data
// stand before the ones that name a folder with --data.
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
        {{"--data", kBadCallback, "--check-data"}, 2, "no method \"StopThePlayer\""},
        {{"--data", "/no/such/folder", "--headless"}, 2, "/no/such/folder"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        int status = RunLimbrush(c.args);
        std::string err = testing::internal::GetCapturedStderr();
        // Labels a failure with the first two arguments at most, for example "--frames -4".
        std::string line = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(status, c.status) << line << "\n" << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << line << "\n" << err;
    }
}

namespace fs = std::filesystem;

// Files for runs, in a fresh folder per test: whatever a case needs is made on request.
class RunFiles : public ::testing::Test {
protected:
    RunFiles() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string and not a temporary.
        std::string pattern = (fs::temp_directory_path() / "limbrush-badrun-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
    }
    ~RunFiles() override {
        // With an error code remove_all reports trouble without throwing, which a destructor must
        // not do. It removes symbolic links without following them, so the real data linked by the
        // tests stays untouched.
        std::error_code ec;
        fs::remove_all(dir_, ec);
        FreshStart();
    }
    // What a new process would start from (runs in one test process share it).
    static void FreshStart() {
        // Clears what a run's options leave set in the process: settings, data folder, progress
        // store, log file and clock. Without this a case could see the values of the case before
        // it.
        platform::Settings::Reset();
        platform::Assets::SetDataDir(LIMBRUSH_DATA_DIR);
        platform::ProgressStore::Install(nullptr);
        platform::Log::CloseFile();
        platform::DateTime::SetGameClock(std::nullopt);
    }
    std::string File(const std::string& name, const std::string& text) const {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is handed out. A second call with the same name overwrites the file.
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    // The game's data with the main menu scene (loaded asynchronously from the splash) replaced.
    std::string DataWithMainMenu(const std::string& name, const std::string& text) const {
        // Each call in a test needs a new name, since creating a link that already exists throws.
        const fs::path data = dir_ / name;
        // The scenes folder is a real directory, not a link, so that one file in it can differ
        // from the game's data.
        fs::create_directories(data / "scenes");
        for (const auto& entry : fs::directory_iterator(LIMBRUSH_DATA_DIR))
            if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), data / entry.path().filename());
        // The main menu must be left out of the links: writing to a linked MainMenu.json below
        // would go through to the real file.
        for (const auto& entry : fs::directory_iterator(fs::path(LIMBRUSH_DATA_DIR) / "scenes"))
            if (entry.path().filename() != "MainMenu.json")
                fs::create_symlink(entry.path(), data / "scenes" / entry.path().filename());
        std::ofstream(data / "scenes/MainMenu.json") << text;
        return data.string();
    }
    std::string folder() const { return dir_.string(); }

private:
    fs::path dir_;
};

// Nested(3) gives "[[[]]]". The brackets balance, so depth is the one thing a parser can object
// to.
std::string Nested(int levels) { return std::string(size_t(levels), '[') + std::string(size_t(levels), ']'); }

TEST_F(RunFiles, BadArgumentsAndBadDataExitTwoNamingTheOptionOrFile) {
    // The folder of this path exists, so its row expects the option to be named, while the row
    // after it expects the missing folder.
    const std::string shot = folder() + "/shot.png";
    // The files are written while this table is built, before the first run. The rows with a
    // replaced main menu run for 30 seconds because that scene loads after the splash, so the
    // error comes up during play and not at start.
    const Case cases[] = {
        {{"--headless", "--seconds", "nan"}, 2, "--seconds"},
        {{"--headless", "--seconds", "1e300"}, 2, "--seconds"},
        {{"--headless", "--frames", "99999999999999999999"}, 2, "--frames"},
        {{"--autoplay", "--headless", "--levels", "1e9"}, 2, "--levels"},
        {{"--at", "3"}, 2, "--at"},
        {{"--headless", "--screenshot", shot}, 2, "--screenshot"},
        {{"--screenshot", "/no/such/folder/shot.png"}, 2, "/no/such/folder"},
        {{"--headless", "--scene", ""}, 2, "--scene"},
        {{"--headless", "--clock", "2026-13-01T10:00:00"}, 2, "--clock"},
        {{"--headless", "--input", folder()}, 2, folder()},
        {{"--headless", "--store", folder()}, 2, folder()},
        {{"--headless", "--input", File("late.json", R"([{"t": 1e308, "action": "down", "x": 1, "y": 1}])")},
         2,
         "late.json: object \"[0]\": field \"t\""},
        {{"--headless", "--settings", File("deep.json", R"({"a": )" + Nested(100000) + "}")}, 2, "deep.json"},
        {{"--headless", "--data",
          DataWithMainMenu("badfield", R"({"objects": [{"name": "Menu", "children": [{"name": "Panel", "layer": "x"}]}]})"),
          "--seconds", "30"},
         2,
         "MainMenu.json: object \"Menu/Panel\": field \"layer\""},
        {{"--headless", "--data", DataWithMainMenu("deep", R"({"objects": [{"name": "Menu", "transform": )" +
                                                                Nested(50000) + "}]}"),
          "--seconds", "30"},
         2,
         "MainMenu.json: nested deeper than"},
        {{"--headless", "--frames", "3", "--settings",
          File("remote.json", R"({"remoteConfig": {"file": ")" + folder() + R"("}})")},
         2,
         "remoteConfig.file " + folder()},
    };
    for (const Case& c : cases) {
        FreshStart();
        const auto [status, err] = RunQuietly(c.args);
        std::string line;
        // Cuts each argument to 60 characters to keep the failure message short.
        for (const std::string& a : c.args) line += a.substr(0, 60) + " ";
        EXPECT_EQ(status, c.status) << line << "\n" << err;
        // Checked apart from the reason, so that a message lacking the program's prefix fails even
        // when it names the right option or file.
        EXPECT_NE(err.find("limbrush: "), std::string::npos) << line << "\n" << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << line << "\n" << err;
    }
}

// Reads in binary so that the comparison sees the exact bytes. A file that cannot be opened gives
// an empty string.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The game clock of a headless run starts at a fixed date-time (or --clock's) and follows the
// game, so one seed gives the same run log byte for byte.
TEST_F(RunFiles, OneSeedGivesByteIdenticalRunLogs) {
    const struct {
        std::vector<std::string> clock;
        std::string fetchTime;  // the remote configuration's fetch, in the first second
    } cases[] = {
        {{}, "last fetch time 1/1/2026 12:00:00 PM"},
        {{"--clock", "2026-12-25T10:00:00"}, "last fetch time 12/25/2026 10:00:00 AM"},
    };
    for (const auto& c : cases) {
        std::string logs[2];
        for (int run = 0; run < 2; ++run) {
            FreshStart();
            // Names come out as 0-0 and 0-1 without a clock, 2-0 and 2-1 with one. Each run thus
            // gets its own store, and the second does not start from the first one's progress.
            const std::string name = folder() + "/" + std::to_string(c.clock.size()) + "-" + std::to_string(run);
            std::vector<std::string> args = {"--headless", "--autoplay", "--levels", "2", "--seed", "7",
                                              "--store", name + ".db", "--log", name + ".jsonl"};
            args.insert(args.end(), c.clock.begin(), c.clock.end());
            ASSERT_EQ(RunQuietly(args).first, 0);
            logs[run] = Read(name + ".jsonl");
        }
        EXPECT_EQ(logs[0], logs[1]);
        // Also guards the comparison above: two empty logs would be equal but hold no fetch time.
        EXPECT_NE(logs[0].find(c.fetchTime), std::string::npos) << c.fetchTime;
    }
}

// Another process holds the store's write lock for the whole run: the run must not end as if
// its progress were saved.
TEST_F(RunFiles, ProgressThatCannotBeSavedIsSaidAndTheRunFails) {
    const std::string store = folder() + "/progress.db";
    // Creates the database and writes one value while it is still free; once the lock below is
    // held, this write would be refused.
    platform::SqliteStore{store}.SetInt("Spins", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first statement
    // that needs a lock and leave the store writable during the run.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto [status, err] = RunQuietly({"--headless", "--frames", "3", "--store", store});
    // Status 3 keeps a failed save apart from the 2 of bad arguments or data.
    EXPECT_EQ(status, 3) << err;
    EXPECT_NE(err.find("limbrush: PROGRESS NOT SAVED: "), std::string::npos) << err;
    EXPECT_NE(err.find(store), std::string::npos) << err;
    // The lock has to be released before the last run, which expects to save to the same file.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    FreshStart();
    EXPECT_EQ(RunQuietly({"--headless", "--frames", "3", "--store", store}).first, 0);  // free again: saved
}

}  // namespace

namespace {

// A demo of the built-in player never touches the player's own save; with a store named it plays on it.
TEST_F(RunFiles, AutoplayWithNoStoreNamedPlaysOnAThrowawayStore) {
    const std::string home = folder() + "/home";
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    const auto [status, err] = RunQuietly({"--headless", "--autoplay", "--levels", "1", "--seed", "7"});
    // The checks in this test are EXPECT and not ASSERT: an ASSERT would return early and skip
    // restoring the variable at the end.
    EXPECT_EQ(status, 0) << err;
    EXPECT_FALSE(fs::exists(home + "/limbrush/progress.db"));
    EXPECT_EQ(err.find("autoplay: playing on a throwaway store"), std::string::npos) << "development lines stay off the terminal";

    const std::string named = folder() + "/named.db";
    EXPECT_EQ(RunQuietly({"--headless", "--autoplay", "--levels", "1", "--seed", "7", "--store", named}).first, 0);
    EXPECT_NE(platform::SqliteStore(named).Find("Level"), nullptr);
    // An unset variable differs from an empty one, so it is removed again if it was not there
    // before.
    if (before)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace

namespace {

// The committed recording (made with --record) wins level 1 replayed through the program alone.
TEST_F(RunFiles, TheRecordedTimelineWinsLevelOneFromAFreshStore) {
    const std::string store = folder() + "/fresh.db";
    const auto [status, err] =
        RunQuietly({"--headless", "--store", store, "--input", LIMBRUSH_DATA_DIR "/input/level1.json"});
    EXPECT_EQ(status, 0) << err;
    platform::SqliteStore saved(store);
    // Stops the test here on a missing value, since the next line dereferences the result.
    ASSERT_NE(saved.Find("Level"), nullptr) << "the win was claimed";
    EXPECT_EQ(std::get<int32_t>(*saved.Find("Level")), 1);
    EXPECT_EQ(std::get<int32_t>(*saved.Find("Money")), 100);
}

// A run recorded with --record replays to the same timeline.
TEST_F(RunFiles, ARecordedRunReplaysToTheSameTimeline) {
    const std::string first = folder() + "/first.json", second = folder() + "/second.json";
    ASSERT_EQ(RunQuietly({"--headless", "--autoplay", "--levels", "1", "--record", first}).first, 0);
    // The replay is itself recorded while it reads the first file. It gets a new store, as the
    // autoplay run had a throwaway one, so both start without progress.
    ASSERT_EQ(RunQuietly({"--headless", "--store", folder() + "/r.db", "--input", first, "--record", second}).first, 0);
    auto text = [](const std::string& path) {
        std::ifstream file(path);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    // Two missing or empty recordings would compare equal, so the first must hold some text.
    EXPECT_GT(text(first).size(), 100u);
    EXPECT_EQ(text(first), text(second));
}

}  // namespace

namespace {

// A broken template is named once, however many scenes place it.
TEST_F(RunFiles, ABrokenTemplateIsReportedOnce) {
    const fs::path data = folder() + "/data";
    const fs::path real = LIMBRUSH_DATA_DIR;
    // Links each entry of a folder except one, which the caller then supplies. Applied at three
    // depths, it leaves real directories only on the way to Level1.json and links the rest.
    auto linkAllBut = [](const fs::path& from, const fs::path& to, const std::string& except) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from))
            if (entry.path().filename() != except) fs::create_symlink(entry.path(), to / entry.path().filename());
    };
    linkAllBut(real, data, "prefabs");
    linkAllBut(real / "prefabs", data / "prefabs", "levels");
    linkAllBut(real / "prefabs/levels", data / "prefabs/levels", "Level1.json");
    std::ofstream(data / "prefabs/levels/Level1.json") << "{\n  \"name\": \"Level1\",\n";
    const auto [status, err] = RunQuietly({"--check-data", "--data", data.string()});
    EXPECT_EQ(status, 2);
    size_t lines = 0;
    // Counts mentions of the file name, not lines of output; moving on by one character finds the
    // next mention.
    for (size_t at = err.find("Level1.json"); at != std::string::npos; at = err.find("Level1.json", at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << err;
    EXPECT_NE(err.find("malformed JSON at line 3"), std::string::npos) << err;
}

}  // namespace
