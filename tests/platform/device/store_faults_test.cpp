// The store never stops the game: damaged files are moved aside, unusable folders fall
// back to memory, and failed writes are kept and retried.
#include "platform/core/Log.h"
#include "platform/device/SqliteStore.h"
#include "store_temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Confronts SqliteStore with damaged files, folders that cannot be created and locks held by
// another connection, and checks that it goes on serving values. WriteFile and Execute prepare
// files without going through the store, and the fixture captures the log and finds files that
// were moved aside. One parameterised test covers every kind of unusable file. The lock tests hold
// a write transaction on a second SQLite connection, and the outcome is read back through a newly
// opened store.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A failed ASSERT returns from this helper only, not from the test that called it, and it needs
// the void return type.
void Execute(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class StoreFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These tests cause errors on purpose, so the output is silenced while the records are
        // still captured for LoggedContaining.
        Log::SetQuiet(true);
        Log::SetCapture(true);
        Log::ClearRecords();
    }
    void TearDown() override {
        Log::SetCapture(false);
        Log::SetQuiet(false);
    }

    // Searches every "dev" record since SetUp cleared them, so a check that something was not
    // logged must come before the step that logs it.
    static bool LoggedContaining(std::string_view text) {
        for (const auto& record : Log::Records("dev")) {
            if (record["text"].get<std::string>().find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Moved files stay in the same folder, under the store's file name with a ".broken-" suffix
    // that varies.
    std::vector<fs::path> BrokenFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("progress.db.broken-")) found.push_back(entry.path());
        }
        return found;
    }

    TempFolder folder;
    std::string path = folder.File("progress.db");
};

struct UnusableFile {
    const char* name;
    // This is a plain function pointer, so the lambdas given to it cannot capture anything.
    void (*make)(const std::string& path);
    friend void PrintTo(const UnusableFile& file, std::ostream* out) { *out << file.name; }
};

// StoreFaultTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UnusableFileTest : public StoreFaultTest, public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(UnusableFileTest, IsMovedAsideWithALogLineAndAFreshStoreStarts) {
    GetParam().make(path);
    // The size is taken before the store opens the file, to show later that the file was moved
    // aside unchanged.
    const auto original = fs::file_size(path);
    {
        SqliteStore store(path);
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(store.Entries().empty());
        store.SetInt("Money", 500);
    }
    const auto broken = BrokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(fs::file_size(broken[0]), original);
    EXPECT_TRUE(LoggedContaining("moved it to " + broken[0].string()));
    EXPECT_EQ(SqliteStore(path).GetInt("Money"), 500);
    // Opening the path again must not move the replacement file aside, so the count stays at one.
    EXPECT_EQ(BrokenFiles().size(), 1u);
}

// The cases get steadily closer to a valid store: bytes that are no database, a database without
// the progress table, a progress table with other columns, and the right table with damaged rows.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFileTest,
    ::testing::Values(
        UnusableFile{"Garbage", [](const std::string& p) { WriteFile(p, std::string(3000, 'x')); }},
        UnusableFile{"OtherDatabase",
                     [](const std::string& p) { Execute(p, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
        UnusableFile{"ProgressTableOfAnotherShape",
                     [](const std::string& p) { Execute(p, "CREATE TABLE progress (name TEXT)"); }},
        UnusableFile{"CorruptedPages",
                     [](const std::string& p) {
                         // Two thousand rows make the table spread over several pages, so there is
                         // content beyond the first page to damage.
                         Execute(p, "CREATE TABLE progress (key TEXT PRIMARY KEY NOT NULL, ival INTEGER, sval TEXT) "
                                    "WITHOUT ROWID; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                    "WHERE i < 2000) INSERT INTO progress SELECT 'key' || i, i, NULL FROM n;");
                         // Scribble over the second page onwards, keeping the header valid.
                         std::fstream file(p, std::ios::in | std::ios::out | std::ios::binary);
                         // With 4096-byte pages this lands 100 bytes into the second page, and the
                         // 8000 bytes written run to offset 12196, inside the third. The first
                         // page keeps the header and the table definition, so the damage shows
                         // only when rows are read. Opening for both input and output keeps the
                         // existing content, where output alone would truncate it.
                         file.seekp(4096 + 100);
                         file << std::string(8000, '\x5a');
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreFaultTest, UnwritableFolderKeepsValuesInMemory) {
    WriteFile(folder.File("not-a-folder"), "plain file");
    // A plain file stands where a parent folder is needed, so no database can be created below it.
    SqliteStore store(folder.File("not-a-folder/limbrush/progress.db"));
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(LoggedContaining("keeping progress in memory only"));
    store.SetInt("Money", 40);
    store.SetString("TIMER_KEY", "3/7/2026 4:05:09 PM");
    EXPECT_EQ(store.GetInt("Money"), 40);
    EXPECT_EQ(store.GetString("TIMER_KEY"), "3/7/2026 4:05:09 PM");
    // Reads keep working from memory, but Flush must report false because nothing reaches a file.
    EXPECT_FALSE(store.Flush());
}

TEST_F(StoreFaultTest, AFailedWriteIsLoggedKeptAndWrittenWithTheNextOne) {
    SqliteStore store(path);
    store.SetInt("Money", 1);

    // Another connection holds the write lock, so the store's writes fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("Money", 500);
    store.DeleteAll();
    store.SetInt("Level", 3);
    EXPECT_TRUE(LoggedContaining("cannot write"));
    EXPECT_EQ(store.GetInt("Level"), 3);
    // Three changes leave two pending: DeleteAll makes the waiting Money write pointless, so only
    // the clearing and Level remain.
    EXPECT_EQ(store.pendingWrites(), 2u);
    EXPECT_FALSE(store.Flush());
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // The lock is gone, so this write takes the waiting ones with it. The clearing is applied
    // before Level and Spins, which is why the old Money value of 1 is missing from the file.
    store.SetInt("Spins", 2);
    EXPECT_EQ(store.pendingWrites(), 0u);
    EXPECT_EQ(SqliteStore(path).Entries(), (StoreEntries{{"Level", 3}, {"Spins", 2}}));
}

// Another connection that holds the store's write lock, from the start or for a while.
class WriteLock {
public:
    explicit WriteLock(const std::string& path) {
        // EXPECT is used because a fatal ASSERT cannot be used in a constructor.
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~WriteLock() {
        // Joining comes first: destroying a joinable thread ends the program, and both threads
        // would otherwise use the connection at once.
        if (releaser_.joinable()) releaser_.join();
        Release();
        sqlite3_close(db_);
    }
    void ReleaseAfter(std::chrono::milliseconds wait) {
        // Call this at most once for each lock, since assigning over a running thread also ends
        // the program. The thread uses this object, so the lock must outlive it, which the join in
        // the destructor ensures.
        releaser_ = std::thread([this, wait] {
            std::this_thread::sleep_for(wait);
            Release();
        });
    }

private:
    void Release() {
        // Autocommit reads 0 only while a transaction is open, so a second call after the timed
        // release does nothing.
        if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3* db_ = nullptr;
    std::thread releaser_;
};

TEST_F(StoreFaultTest, TheSaveAtExitWaitsForALockReleasedMeanwhileAndWritesEverything) {
    SqliteStore store(path);
    // The store is opened first, so its table is set up before the lock exists. The lock is also
    // destroyed first, which frees the file before the store closes.
    WriteLock lock(path);
    store.SetInt("Money", 500);
    store.SetString("Name", "Ace");
    ASSERT_EQ(store.pendingWrites(), 2u);
    // Releasing after a quarter of the save timeout leaves Save the other three quarters to get
    // the lock. An empty result means everything was written.
    lock.ReleaseAfter(std::chrono::milliseconds(SqliteStore::kSaveTimeoutMs / 4));
    EXPECT_EQ(store.Save(), "");
    EXPECT_EQ(SqliteStore(path).Entries(), (StoreEntries{{"Money", 500}, {"Name", "Ace"}}));
}

TEST_F(StoreFaultTest, TheSaveAtExitSaysWhatALockHeldThroughoutKeptFromTheFile) {
    SqliteStore store(path);
    WriteLock lock(path);
    store.SetInt("Money", 500);
    store.SetInt("Level", 3);
    // The count is the number of pending changes, and the text in brackets is SQLite's own message
    // for a busy database.
    EXPECT_EQ(store.Save(), "2 change(s) could not be written to " + path + " (database is locked)");
    EXPECT_EQ(store.GetInt("Money"), 500);  // still kept, still retried
}

TEST_F(StoreFaultTest, TheSaveAtExitSaysAStoreInMemoryOnlyLosesItsProgress) {
    WriteFile(folder.File("not-a-folder"), "plain file");
    SqliteStore store(folder.File("not-a-folder/progress.db"));
    store.SetInt("Money", 40);
    // No lock is involved here: the store never had a file, so Save has to return a message
    // instead of the empty string that means success.
    EXPECT_NE(store.Save().find("progress was kept in memory only"), std::string::npos);
}

TEST_F(StoreFaultTest, WritingTheValueAlreadyHeldTouchesNoFile) {
    SqliteStore store(path);
    store.SetInt("Money", 100);
    store.SetString("Name", "Ace");
    // With the write lock held elsewhere, any real write would fail and be logged.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("Money", 100);
    store.SetString("Name", "Ace");
    // This has to be checked before the text write below, which does log the failure.
    EXPECT_FALSE(LoggedContaining("cannot write"));
    EXPECT_EQ(store.pendingWrites(), 0u);
    store.SetString("Money", "100");  // the same digits as text are another value
    EXPECT_TRUE(LoggedContaining("cannot write"));
    EXPECT_EQ(store.pendingWrites(), 1u);
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

}  // namespace
