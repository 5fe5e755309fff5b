#pragma once
#include "platform/device/StoreBackend.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The progress store as the game sees it: everything remembered between runs, read and
// written by key from anywhere on the main thread. A memory store is installed until the
// program opens the real one, so tests and tools always have a working store.
// Reads never fail: a key never written (or holding the other type) reads as the default.
class ProgressStore {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Pushes every write to disk; false when some write has not reached it.
    static bool Flush();
    // Before the program ends: writes everything, waiting a while for a lock held elsewhere;
    // returns why some progress is not saved (empty when all of it is).
    static std::string Save();
    // The writes made while a Batch lives reach the file together when the last one ends:
    // a crash keeps all of them or none (coins paid and the level advanced, say).
    class Batch {
    public:
        Batch() { Backend().HoldWrites(); }
        ~Batch() { Backend().ReleaseWrites(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // Replaces the backend (nullptr installs a fresh memory store).
    static void Install(std::unique_ptr<StoreBackend> backend);
    // Opens the SQLite store at path, or at the setting "store.path", or at DefaultPath(),
    // and installs it. Returns the path used.
    static std::string OpenDefault(std::optional<std::string> path = std::nullopt);
    // $XDG_DATA_HOME/limbrush/progress.db, else ~/.local/share/limbrush/progress.db
    // (./limbrush/progress.db when neither folder is known).
    static std::string DefaultPath();
    static StoreBackend& Backend();
};

}  // namespace platform
