// A writer process killed at random moments loses none of the writes it had finished
// and never leaves a damaged file behind.
#include "platform/core/Log.h"
#include "platform/device/SqliteStore.h"
#include "store_temp_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

using namespace platform;

namespace {

struct Write {
    std::string key;
    StoreValue value;
};

// Write number i: mostly integers spread over a few keys, every fifth one a text.
Write WriteNumber(int i) {
    if (i % 5 == 0) return {"text" + std::to_string(i % 3), "stamp " + std::to_string(i)};
    return {"key" + std::to_string(i % 17), int32_t(i)};
}

// The child: writes numbers from `first` on, reporting each finished write on the pipe.
[[noreturn]] void RunWriter(const std::string& path, int first, int ackPipe) {
    Log::SetQuiet(true);
    SqliteStore store(path);
    for (int i = first;; ++i) {
        Write write = WriteNumber(i);
        store.Set(write.key, write.value);
        if (i % 50 == 0) store.Flush();
        if (::write(ackPipe, &i, sizeof i) != sizeof i) _exit(1);
    }
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string result = "cannot run the check";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

TEST(StoreDurabilityTest, AKilledWriterLosesNoFinishedWriteAndLeavesASoundFile) {
    TempFolder folder;
    const std::string path = folder.File("progress.db");
    std::mt19937 random(20260307);
    StoreEntries expected;  // the store's contents as far as finished writes tell
    int next = 1;
    for (int round = 0; round < 30; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            RunWriter(path, next, pipeEnds[1]);
        }
        close(pipeEnds[1]);

        // Let the child finish a random number of writes (none: killed while opening),
        // wait a random moment more, then kill it.
        const int killAfter = std::uniform_int_distribution<int>(0, 300)(random);
        int finished = next - 1, acknowledged = 0;
        while (acknowledged < killAfter && read(pipeEnds[0], &finished, sizeof finished) == sizeof finished) {
            ++acknowledged;
        }
        const auto wait = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300)(random));
        for (auto until = std::chrono::steady_clock::now() + wait; std::chrono::steady_clock::now() < until;) {
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
        // Reports still in the pipe were sent before the kill: those writes finished too.
        for (int i; read(pipeEnds[0], &i, sizeof i) == sizeof i;) finished = i;
        close(pipeEnds[0]);
        for (int i = next; i <= finished; ++i) {
            Write write = WriteNumber(i);
            expected[write.key] = write.value;
        }

        ASSERT_EQ(IntegrityCheck(path), "ok") << "round " << round;
        SqliteStore store(path);
        // The write under way at the kill may or may not have landed.
        const Write inFlight = WriteNumber(finished + 1);
        if (const StoreValue* landed = store.Find(inFlight.key); landed && *landed == inFlight.value) {
            expected[inFlight.key] = inFlight.value;
        }
        ASSERT_EQ(store.Entries(), expected) << "round " << round << ", last finished write " << finished;
        next = finished + 2;
    }
}

}  // namespace
