/*
 * Forwards progress reads and writes to one process-wide backend held in Installed. Install swaps
 * that backend, and OpenDefault works out a path before installing a SqliteStore on it. A
 * reference taken from Backend must not be kept across Install, which destroys the old object.
 */
#include "platform/device/ProgressStore.h"

#include "platform/core/Settings.h"
#include "platform/device/MemoryStore.h"
#include "platform/device/SqliteStore.h"

#include <cstdlib>

namespace platform {
namespace {

// A function-local static is built on first use, so callers need no setup order.
std::unique_ptr<StoreBackend>& Installed() {
    static std::unique_ptr<StoreBackend> backend = std::make_unique<MemoryStore>();
    return backend;
}

std::string EnvironmentFolder(const char* name) {
    const char* value = std::getenv(name);
    // An unset, empty or relative value counts as no folder, since only absolute paths are
    // accepted.
    return value && value[0] == '/' ? std::string(value) : std::string();
}

}  // namespace

int ProgressStore::GetInt(std::string_view key, int fallback) { return Backend().GetInt(key, fallback); }
void ProgressStore::SetInt(std::string_view key, int value) { Backend().SetInt(key, value); }
bool ProgressStore::HasKey(std::string_view key) { return Backend().HasKey(key); }
std::string ProgressStore::GetString(std::string_view key, std::string_view fallback) {
    return Backend().GetString(key, fallback);
}
void ProgressStore::SetString(std::string_view key, std::string_view value) {
    Backend().SetString(key, value);
}
void ProgressStore::DeleteKey(std::string_view key) { Backend().DeleteKey(key); }
void ProgressStore::DeleteAll() { Backend().DeleteAll(); }
bool ProgressStore::Flush() { return Backend().Flush(); }
std::string ProgressStore::Save() { return Backend().Save(); }

void ProgressStore::Install(std::unique_ptr<StoreBackend> backend) {
    Installed() = backend ? std::move(backend) : std::make_unique<MemoryStore>();
}

std::string ProgressStore::OpenDefault(std::optional<std::string> path) {
    std::string chosen = path.value_or(Settings::GetString("store.path", ""));
    // An explicitly passed empty path also lands here, without consulting the setting.
    if (chosen.empty()) chosen = DefaultPath();
    Install(std::make_unique<SqliteStore>(chosen));
    return chosen;
}

std::string ProgressStore::DefaultPath() {
    std::string folder = EnvironmentFolder("XDG_DATA_HOME");
    if (folder.empty()) {
        const std::string home = EnvironmentFolder("HOME");
        // With only HOME=/home/u set, the result is /home/u/.local/share/limbrush/progress.db.
        folder = home.empty() ? std::string(".") : home + "/.local/share";
    }
    return folder + "/limbrush/progress.db";
}

StoreBackend& ProgressStore::Backend() {
    return *Installed();
}

}  // namespace platform
