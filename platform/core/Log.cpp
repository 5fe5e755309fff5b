/*
 * Each kind of message takes the one mutex, prints to its own stream if it has one, then builds a
 * stamped JSON record and hands it to a shared writer. The writer sends the record to the open
 * file, to memory, or to both, depending on the current state. The switches, the error count and
 * the kept records all live in a single state object under that mutex.
 */
#include "platform/core/Log.h"

#include "platform/core/Time.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool transcript = false;
    bool quiet = false;
    bool capture = false;
    int errors = 0;
    std::vector<nlohmann::json> records;
};

// Built on first use, so logging works even from the constructors of other statics.
LogState& State() {
    static LogState state;
    return state;
}

// The caller must already hold the mutex; it isn't recursive, so locking it again here would
// deadlock.
void Write(LogState& s, nlohmann::json record) {
    if (s.file.is_open()) {
        // Invalid UTF-8 is replaced in the output; the default handler would throw from inside a
        // log call.
        s.file << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Flushed per record so that the lines written so far survive a crash.
        s.file.flush();
    }
    if (s.capture) s.records.push_back(std::move(record));
}

nlohmann::json Stamp(std::string_view kind) {
    nlohmann::json record = nlohmann::json::object();
    record["t"] = Time::time;
    record["kind"] = kind;
    return record;
}

}  // namespace

void Log::Dev(std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.quiet) std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
    auto record = Stamp("dev");
    record["text"] = text;
    Write(s, std::move(record));
}

void Log::Error(std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    ++s.errors;
    // Unlike development lines, errors are printed even when quiet is set.
    std::fprintf(stderr, "error: %.*s\n", int(text.size()), text.data());
    auto record = Stamp("error");
    record["text"] = text;
    Write(s, std::move(record));
}

void Log::Record(std::string_view kind, nlohmann::json fields) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Returns before the stamp and the field copies, so records cost little when neither output is
    // on.
    if (!s.file.is_open() && !s.capture) return;  // nobody keeps records
    auto record = Stamp(kind);
    if (fields.is_object()) {
        // Fields are merged after the stamp, so one named "t" or "kind" replaces the stamped
        // value. Fields that aren't an object are left out.
        for (auto& [k, v] : fields.items()) record[k] = std::move(v);
    }
    Write(s, std::move(record));
}

void Log::Transcript(std::string_view line) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.transcript) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    auto record = Stamp("transcript");
    record["text"] = line;
    Write(s, std::move(record));
}

bool Log::OpenFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Opening a stream that is already open fails, so the previous file has to be closed first.
    s.file.close();
    s.file.open(path, std::ios::out | std::ios::trunc);
    return s.file.is_open();
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
}

void Log::SetTranscript(bool on) { std::lock_guard lock(State().mutex); State().transcript = on; }
void Log::SetQuiet(bool quiet) { std::lock_guard lock(State().mutex); State().quiet = quiet; }
void Log::SetCapture(bool on) { std::lock_guard lock(State().mutex); State().capture = on; }
bool Log::capturing() { std::lock_guard lock(State().mutex); return State().capture; }

std::vector<nlohmann::json> Log::Records(std::string_view kind) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An empty kind means every record. The result is a copy, so the caller can read it without
    // the lock.
    if (kind.empty()) return s.records;
    std::vector<nlohmann::json> out;
    for (const auto& r : s.records)
        if (r["kind"] == kind) out.push_back(r);
    return out;
}

void Log::ClearRecords() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.records.clear();
    // The error count starts over together with the records.
    s.errors = 0;
}

int Log::ErrorCount() {
    std::lock_guard lock(State().mutex);
    return State().errors;
}

}  // namespace platform
