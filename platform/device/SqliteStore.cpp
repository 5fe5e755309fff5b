/*
 * Keeps an in-memory cache in step with a SQLite file. Open fills the cache from the file or
 * leaves db_ null, which means memory only. A change goes into the cache first, its key is noted
 * in pending_, and WritePending tries to commit the noted keys with their cached values. A failure
 * leaves the notes in place, so a later attempt covers them too. Open batches put that attempt
 * off, while Flush and Save ask for it again.
 */
#include "platform/device/SqliteStore.h"

#include "platform/core/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <ctime>
#include <filesystem>

namespace fs = std::filesystem;

namespace platform {
namespace {

// Why a file could not serve as the store. Damaged files are moved aside; any other
// failure leaves the file alone and the store runs in memory.
struct OpenFailure {
    bool damaged;
    std::string reason;
};

bool IsDamage(int rc) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
    // 779 & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void Check(sqlite3* db, int rc, std::string_view what) {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
    throw OpenFailure{IsDamage(rc), fmt::format("{}: {}", what, sqlite3_errmsg(db))};
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // Taking the length from SQLite keeps a text with an embedded zero byte whole. SQL NULL
    // arrives as a null pointer and reads as empty.
    return text ? std::string(text, size_t(sqlite3_column_bytes(statement, column))) : std::string();
}

// Runs a statement to its end and readies it for the next use.
bool Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    // Bindings made with SQLITE_STATIC point into the caller's strings, so they are dropped before
    // those strings can change or go away.
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

}  // namespace

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
    Open();
}

SqliteStore::~SqliteStore() {
    Close();
}

void SqliteStore::Open() {
    // The second attempt opens the fresh file that replaces a damaged one; if that fails too, the
    // store stays in memory.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            OpenFile();
            return;
        } catch (const OpenFailure& failure) {
            // Closing lets go of the file before MoveAside renames it, and leaves db_ null for the
            // memory-only exits below.
            Close();
            // Entries loaded before this failure stay in the cache and remain readable, for
            // example when only the switch to WAL failed.
            if (!failure.damaged || attempt > 0) {
                Log::Dev(fmt::format("progress store: cannot use {} ({}); keeping progress in memory only",
                                     path_, failure.reason));
                return;
            }
            // Rows read before the damage showed must not leak into the fresh store.
            cache_.DeleteAll();
            const std::string moved = MoveAside();
            if (moved.empty()) {
                Log::Dev(fmt::format("progress store: {} is unusable ({}) and cannot be moved aside; "
                                     "keeping progress in memory only", path_, failure.reason));
                return;
            }
            Log::Dev(fmt::format("progress store: {} is damaged or not a progress store ({}); "
                                 "moved it to {} and started a fresh store", path_, failure.reason, moved));
        }
    }
}

void SqliteStore::OpenFile() {
    std::error_code ec;
    const fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    // Asked before sqlite3_open_v2, which may create the file itself.
    const bool existed = fs::is_regular_file(path_, ec);
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // An existing file that will not open is treated as damaged and moved; if there was none,
    // moving could not help, so the store goes to memory. The text comes from the code because db_
    // may be null here.
    if (rc != SQLITE_OK) throw OpenFailure{existed, fmt::format("cannot open: {}", sqlite3_errstr(rc))};
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    const std::string check = QueryText("PRAGMA quick_check");
    if (check != "ok") throw OpenFailure{true, fmt::format("integrity check: {}", check)};
    // This runs before the switch to WAL, so a database with foreign tables is rejected before its
    // journal mode is changed.
    if (HasStoreTable()) LoadEntries();

    if (QueryText("PRAGMA journal_mode=WAL") != "wal") {
        throw OpenFailure{false, "cannot switch the file to WAL mode"};
    }
    // In WAL mode, NORMAL does not sync at each commit: commits survive a killed process, but a
    // power cut may lose those since the last checkpoint.
    QueryText("PRAGMA synchronous=NORMAL");
    Check(db_, sqlite3_exec(db_,
                            "CREATE TABLE IF NOT EXISTS progress "
                            "(key TEXT PRIMARY KEY NOT NULL, ival INTEGER, sval TEXT) WITHOUT ROWID",
                            nullptr, nullptr, nullptr),
          "creating the table");
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
    // not halfway through the changes.
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    upsert_ = Prepare("INSERT OR REPLACE INTO progress (key, ival, sval) VALUES (?1, ?2, ?3)");
    erase_ = Prepare("DELETE FROM progress WHERE key = ?1");
    clear_ = Prepare("DELETE FROM progress");
}

void SqliteStore::Close() {
    // Statements are finalized before the connection, since sqlite3_close_v2 keeps a connection
    // alive while it still has statements.
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    erase_.reset();
    clear_.reset();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::string SqliteStore::MoveAside() const {
    std::error_code ec;
    std::string target;
    // The stamp counts up from the current time until the name is free: if .broken-100 exists,
    // .broken-101 is tried.
    for (auto stamp = std::time(nullptr); target.empty() || fs::exists(target, ec); ++stamp) {
        target = fmt::format("{}.broken-{}", path_, stamp);
    }
    fs::rename(path_, target, ec);
    if (ec) return {};
    // The WAL and shared-memory files belong to the old database: a fresh one must not replay them.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path_ + suffix, ec)) fs::rename(path_ + suffix, target + suffix, ec);
    }
    return target;
}

SqliteStore::Statement SqliteStore::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        // A statement on our own table fails to compile when the file's table has another shape.
        throw OpenFailure{IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR,
                          fmt::format("not a progress store: {}", sqlite3_errmsg(db_))};
    }
    return Statement(statement);
}

std::string SqliteStore::QueryText(const char* sql) const {
    Statement statement = Prepare(sql);
    const int rc = sqlite3_step(statement.get());
    Check(db_, rc, sql);
    return rc == SQLITE_ROW ? ColumnText(statement.get(), 0) : std::string();
}

// A store file holds our one table, or nothing yet; a database with other tables is not ours.
bool SqliteStore::HasStoreTable() const {
    Statement tables = Prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
    bool found = false;
    int rc;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) {
        const std::string name = ColumnText(tables.get(), 0);
        if (name == "progress") {
            found = true;
        } else if (!name.starts_with("sqlite_")) {
            throw OpenFailure{true, fmt::format("not a progress store: it holds the table \"{}\"", name)};
        }
    }
    Check(db_, rc, "reading the tables");
    return found;
}

void SqliteStore::LoadEntries() {
    Statement select = Prepare("SELECT key, ival, sval FROM progress");
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const std::string key = ColumnText(select.get(), 0);
        // A non-null sval marks a text, so an empty text still loads as text and not as an
        // integer.
        if (sqlite3_column_type(select.get(), 2) != SQLITE_NULL) {
            cache_.SetString(key, ColumnText(select.get(), 2));
        } else {
            cache_.SetInt(key, sqlite3_column_int(select.get(), 1));
        }
    }
    Check(db_, rc, "reading the stored values");
}

void SqliteStore::Set(std::string_view key, StoreValue value) {
    // Writing what the store already holds would change nothing in the file.
    if (const StoreValue* held = cache_.Find(key); held && *held == value) return;
    // The cache must change before MarkPending, because WriteKey takes the value from there.
    cache_.Set(key, std::move(value));
    MarkPending(key);
}

void SqliteStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    // An absent key is noted as well; its DELETE then matches no row.
    MarkPending(key);
}

void SqliteStore::DeleteAll() {
    cache_.DeleteAll();
    if (!db_) return;
    // The clear supersedes earlier key changes. Keys set afterwards are noted anew and written
    // after it, so a clear followed by one new key counts as 2 pending writes.
    pending_.clear();
    clearPending_ = true;
    WritePending();
}

bool SqliteStore::Flush() {
    if (!db_) return false;
    WritePending();
    // A FULL checkpoint waits for other writers and readers up to the busy timeout, so Flush can
    // return false even though the changes are committed to the WAL.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    return rc == SQLITE_OK && pendingWrites() == 0;
}

std::string SqliteStore::Save() {
    if (!db_) return fmt::format("{} could not be used, progress was kept in memory only", path_);
    sqlite3_busy_timeout(db_, kSaveTimeoutMs);
    WritePending();
    if (pendingWrites() == 0) Flush();  // the checkpoint would only wait for the same lock again
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (pendingWrites() == 0) return {};
    return fmt::format("{} change(s) could not be written to {} ({})", pendingWrites(), path_, lastFailure_);
}

void SqliteStore::MarkPending(std::string_view key) {
    // Without a file nothing would ever empty pending_, so nothing is noted.
    if (!db_) return;
    pending_.emplace(key);
    WritePending();
}

// Writes every pending change in one transaction; on failure everything stays pending.
void SqliteStore::ReleaseWrites() {
    // Only the outermost release writes; a release without a matching hold is ignored.
    if (holds_ > 0 && --holds_ == 0) WritePending();
}

void SqliteStore::WritePending() {
    if (holds_ > 0 || pendingWrites() == 0) return;
    if (WriteTransaction()) {
        pending_.clear();
        clearPending_ = false;
        return;
    }
    // Read before the rollback, which would replace the connection's error message.
    lastFailure_ = sqlite3_errmsg(db_);
    // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite already rolled back
    // by itself, there is nothing to undo.
    if (!sqlite3_get_autocommit(db_)) Step(rollback_.get());
    Log::Dev(fmt::format("progress store: cannot write to {} ({}); {} change(s) kept in memory, "
                         "retried with the next write", path_, lastFailure_, pendingWrites()));
}

bool SqliteStore::WriteTransaction() {
    if (!Step(begin_.get())) return false;
    // The clear must come before the keys, or it would wipe the rows just written.
    if (clearPending_ && !Step(clear_.get())) return false;
    for (const std::string& key : pending_) {
        if (!WriteKey(key)) return false;
    }
    return Step(commit_.get());
}

bool SqliteStore::WriteKey(const std::string& key) {
    // The value is looked up at write time, so several changes to one key collapse into the last;
    // a key no longer cached is erased.
    const StoreValue* value = cache_.Find(key);
    sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
    sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (value) {
        if (const int32_t* number = std::get_if<int32_t>(value)) {
            sqlite3_bind_int(statement, 2, *number);
            sqlite3_bind_null(statement, 3);
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_null(statement, 2);
            sqlite3_bind_text(statement, 3, text.data(), int(text.size()), SQLITE_STATIC);
        }
    }
    return Step(statement);
}

}  // namespace platform
