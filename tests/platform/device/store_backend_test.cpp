// Reads, writes and defaults of every store backend, and what survives reopening the file.
#include "platform/device/MemoryStore.h"
#include "platform/device/ProgressStore.h"
#include "platform/device/SqliteStore.h"
#include "store_temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>

using namespace platform;

namespace {

// Holds the in-memory and SQLite backends to one shared set of tests, then checks what only
// SqliteStore and ProgressStore do. Each BackendCase pairs a printable name with a factory, and
// the parameterised fixture calls that factory with its own temporary folder. The SQLite tests
// judge the file by opening a second SqliteStore on the same path, because the writing store could
// answer from memory. ProgressStore is a static front whose backend can be replaced while the
// program runs.
struct BackendCase {
    const char* name;
    std::function<std::unique_ptr<StoreBackend>(const TempFolder&)> make;
    friend void PrintTo(const BackendCase& backend, std::ostream* out) { *out << backend.name; }
};

class StoreBackendTest : public ::testing::TestWithParam<BackendCase> {
protected:
    // The folder must be declared before the store: members are built in this order and destroyed
    // in reverse, so the factory gets a finished folder and the store closes before the folder
    // goes.
    TempFolder folder;
    std::unique_ptr<StoreBackend> store = GetParam().make(folder);
};

TEST_P(StoreBackendTest, AbsentKeysReadAsTheCallersDefault) {
    EXPECT_FALSE(store->HasKey("Money"));
    EXPECT_EQ(store->GetInt("Money"), 0);
    EXPECT_EQ(store->GetInt("VibrationState", 1), 1);
    EXPECT_EQ(store->GetString("TIMER_KEY"), "");
    EXPECT_EQ(store->GetString("TIMER_KEY", "3/7/2026 4:05:09 PM"), "3/7/2026 4:05:09 PM");
}

TEST_P(StoreBackendTest, WritesAreVisibleToTheNextRead) {
    store->SetInt("Money", 500);
    // A stored -1 and both 32-bit limits must come back unchanged, so no integer can double as a
    // marker for an absent key.
    store->SetInt("MetaLevel", -1);
    store->SetInt("Low", std::numeric_limits<int32_t>::min());
    store->SetInt("High", std::numeric_limits<int32_t>::max());
    store->SetString("TIMER_KEY", "1/1/0001 12:00:00 AM");
    store->SetInt("Money", 520);
    // The default of 7 differs from the stored value, so the read shows that the second write won
    // and that the default was not used.
    EXPECT_EQ(store->GetInt("Money", 7), 520);
    EXPECT_EQ(store->GetInt("MetaLevel", 0), -1);
    EXPECT_EQ(store->GetInt("Low"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("High"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->GetString("TIMER_KEY"), "1/1/0001 12:00:00 AM");
    EXPECT_TRUE(store->HasKey("TIMER_KEY"));
}

TEST_P(StoreBackendTest, ReadingTheOtherTypeGivesTheDefault) {
    store->SetString("Level", "7");
    store->SetInt("TIMER_KEY", 3);
    // The text "7" is not parsed into a number; a type mismatch reads just like an absent key.
    EXPECT_EQ(store->GetInt("Level", -5), -5);
    EXPECT_EQ(store->GetString("TIMER_KEY", "none"), "none");
    store->SetInt("Level", 7);  // a write replaces the type as well
    EXPECT_EQ(store->GetInt("Level"), 7);
}

TEST_P(StoreBackendTest, DeletesForgetKeys) {
    store->SetInt("Money", 5);
    store->SetInt("Spins", 2);
    store->DeleteKey("Money");
    // Deleting a key that was never written is allowed and leaves the others alone.
    store->DeleteKey("NeverWritten");
    EXPECT_FALSE(store->HasKey("Money"));
    EXPECT_EQ(store->GetInt("Spins"), 2);
    store->DeleteAll();
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_TRUE(store->Flush());
}

// The memory factory ignores the folder. The last lambda names the test instances after the
// backend instead of by index.
INSTANTIATE_TEST_SUITE_P(
    Backends, StoreBackendTest,
    ::testing::Values(BackendCase{"Memory", [](const TempFolder&) { return std::make_unique<MemoryStore>(); }},
                      BackendCase{"Sqlite",
                                  [](const TempFolder& f) {
                                      return std::make_unique<SqliteStore>(f.File("progress.db"));
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStoreTest, EveryChangeSurvivesReopening) {
    TempFolder folder;
    // Neither parent folder exists yet, so the store has to create both.
    const std::string path = folder.File("nested/folder/progress.db");
    {
        SqliteStore store(path);
        ASSERT_TRUE(store.persistent());
        store.SetInt("Money", 500);
        store.SetInt("Level", 3);
        store.SetString("TIMER_KEY", "3/7/2026 4:05:09 PM");
        store.SetString("Quote", "a \"b\" \\ é");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
        store.SetInt("Level", 4);
    }
    SqliteStore reopened(path);
    EXPECT_EQ(reopened.GetInt("Money"), 500);
    EXPECT_EQ(reopened.GetInt("Level"), 4);
    EXPECT_EQ(reopened.GetString("TIMER_KEY"), "3/7/2026 4:05:09 PM");
    EXPECT_EQ(reopened.GetString("Quote"), "a \"b\" \\ é");
    EXPECT_FALSE(reopened.HasKey("Gone"));
    reopened.DeleteAll();
    reopened.SetInt("Spins", 1);
    // The first reopened store is still open here, so its changes must already be in the file
    // without waiting for it to close.
    EXPECT_EQ(SqliteStore(path).Entries(), (StoreEntries{{"Spins", 1}}));
}

TEST(SqliteStoreTest, ABatchReachesTheFileWhenItsLastScopeEnds) {
    TempFolder folder;
    const std::string path = folder.File("progress.db");
    SqliteStore store(path);
    store.SetInt("Money", 100);
    store.SetInt("Level", 2);
    {
        // Holds are counted. The first release only undoes the inner hold, so a second connection
        // still finds Money 100 and Level 2; the last release writes both changes.
        store.HoldWrites();
        store.SetInt("Money", 300);
        store.HoldWrites();  // batches nest
        store.SetInt("Level", 3);
        store.ReleaseWrites();
        EXPECT_EQ(SqliteStore(path).Entries(), (StoreEntries{{"Level", 2}, {"Money", 100}}));
        EXPECT_EQ(store.GetInt("Money"), 300);  // reads see the waiting writes
        store.ReleaseWrites();
    }
    EXPECT_EQ(store.pendingWrites(), 0u);
    EXPECT_EQ(SqliteStore(path).Entries(), (StoreEntries{{"Level", 3}, {"Money", 300}}));
}

TEST(ProgressStoreTest, StartsWithAMemoryStoreAndOpensTheSqliteStoreUnderTheDataFolder) {
    EXPECT_EQ(ProgressStore::GetInt("Money", 3), 3);
    ProgressStore::SetInt("Money", 9);
    EXPECT_EQ(ProgressStore::GetInt("Money"), 9);

    TempFolder folder;
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The value is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string savedValue = saved ? saved : "";
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    const std::string path = ProgressStore::OpenDefault();
    // The variable is put back straight after the open, and removed if it was not set before, so
    // later tests see the original environment.
    saved ? setenv("XDG_DATA_HOME", savedValue.c_str(), 1) : unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(path, folder.File("limbrush/progress.db"));
    // Opening the default store does not carry over the Money value held by the memory store.
    EXPECT_FALSE(ProgressStore::HasKey("Money"));
    ProgressStore::SetString("TIMER_KEY", "now");
    EXPECT_TRUE(ProgressStore::Flush());
    // Going back to a memory store lets go of the SQLite one before the temporary folder is
    // destroyed.
    ProgressStore::Install(nullptr);
    EXPECT_EQ(SqliteStore(path).GetString("TIMER_KEY"), "now");
    EXPECT_FALSE(ProgressStore::HasKey("TIMER_KEY"));
}

}  // namespace
