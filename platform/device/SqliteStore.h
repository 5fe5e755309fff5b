#pragma once
#include "platform/device/MemoryStore.h"

#include <memory>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The progress store on disk: one SQLite database holding one table of
// (key, integer value, text value), in WAL mode. Every write is its own committed
// transaction, so a killed process loses nothing it wrote and never tears the file.
// Reads are served from memory (loaded at open, updated by every write).
//
// Faults never stop the game:
// - a file that is damaged, not a progress store or cannot be opened is moved aside to
//   "<path>.broken-<unix time>" (with its WAL) and a fresh store starts;
// - a write that fails (disk full, file locked, read-only) keeps the value in memory,
//   is logged, and is retried with the next write, flush or save; a write waits up to
//   kBusyTimeoutMs for a lock held elsewhere, the save at exit up to kSaveTimeoutMs;
// - when no file can be used at all (unwritable folder) the store runs in memory only.
// Save says which of these cost progress, so the program can say so before it ends.
class SqliteStore final : public StoreBackend {
public:
    static constexpr int kBusyTimeoutMs = 100;
    static constexpr int kSaveTimeoutMs = 1000;

    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const StoreValue* Find(std::string_view key) const override { return cache_.Find(key); }
    const StoreEntries& Entries() const override { return cache_.Entries(); }
    void Set(std::string_view key, StoreValue value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Writes anything still pending and checkpoints the WAL into the database with a full sync.
    bool Flush() override;
    std::string Save() override;
    void HoldWrites() override { ++holds_; }
    void ReleaseWrites() override;

    const std::string& path() const { return path_; }
    // False when the store could not use its file and keeps values in memory only.
    bool persistent() const { return db_ != nullptr; }
    // Keys whose last change has not reached the file yet.
    size_t pendingWrites() const { return pending_.size() + (clearPending_ ? 1 : 0); }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    void Open();
    void OpenFile();
    void Close();
    std::string MoveAside() const;
    Statement Prepare(const char* sql) const;
    std::string QueryText(const char* sql) const;
    bool HasStoreTable() const;
    void LoadEntries();
    void MarkPending(std::string_view key);
    void WritePending();
    bool WriteTransaction();
    bool WriteKey(const std::string& key);

    std::string path_;
    MemoryStore cache_;
    sqlite3* db_ = nullptr;
    Statement begin_, commit_, rollback_, upsert_, erase_, clear_;
    std::set<std::string, std::less<>> pending_;
    std::string lastFailure_;  // why the latest write did not reach the file
    bool clearPending_ = false;
    int holds_ = 0;  // open batches: writes wait for the last one to end
};

}  // namespace platform
