#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Three outputs of a run:
// - development log lines: plain text (stderr unless quiet) and, in the run log, kind "dev";
// - the run log: JSON lines, one record per line, each with "t" (game time) and "kind",
//   written to the --log file and kept in memory for tests when capture is on;
// - the transcript: short human-readable lines on standard output (headless runs).
// Safe to call from any thread.
class Log {
public:
    static void Dev(std::string_view text);
    static void Error(std::string_view text);  // a development error: kind "error"
    static void Record(std::string_view kind, nlohmann::json fields = nlohmann::json::object());
    static void Transcript(std::string_view line);

    static bool OpenFile(const std::string& path);  // false when it cannot be opened
    static void CloseFile();
    static void SetTranscript(bool on);   // default off
    static void SetQuiet(bool quiet);     // dev lines off stderr (they still reach the run log)
    static void SetCapture(bool on);      // keep records in memory (tests)
    static bool capturing();
    static std::vector<nlohmann::json> Records(std::string_view kind = {});
    static void ClearRecords();
    static int ErrorCount();
};

}  // namespace platform
