/*
 * Turns the command line into a filled ProgramOptions, or into an exit status when the run should
 * end at once. The parser writes straight into the fields, and the validators defined first vet an
 * option's text before it is stored: an empty string accepts it, any other string is the reason
 * for refusing it. Fields that depend on other fields are settled only after a successful parse,
 * and Conflict then judges the settled result, so that order matters.
 */
#include "app/ProgramOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace game {
namespace {

// The longest run a time or frame count may ask for: a week of game time.
constexpr double kMaxSeconds = 7 * 24 * 3600.0;
// 604800 seconds at 60 frames each gives 36288000, which fits even a 32-bit long.
constexpr long kMaxFrames = long(kMaxSeconds) * 60;
// Must stay within int, since ProgramOptions::levels is narrower than the long that Count checks.
constexpr long kMaxLevels = 100000;

// A finite number of seconds up to a week: more than 0, or from 0 when `zeroAllowed`.
CLI::Validator Seconds(bool zeroAllowed) {
    // Built once and copied into the lambda, which outlives this call. With zeroAllowed false it
    // reads "more than 0 up to 604800".
    const std::string range = fmt::format("{} 0 up to {:.0f}", zeroAllowed ? "from" : "more than", kMaxSeconds);
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double value = 0;
            // The whole text must be consumed: "10s" parses as 10 but stops at the "s", so it is
            // refused. Text such as "inf" does parse, hence the isfinite test.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            const bool fits = error == std::errc() && end == text.data() + text.size() && std::isfinite(value) &&
                              (zeroAllowed ? value >= 0 : value > 0) && value <= kMaxSeconds;
            return fits ? std::string() : fmt::format("expected a number of seconds {}, not \"{}\"", range, text);
        },
        "SECONDS");
}

// A whole number from 1 up to `most`.
CLI::Validator Count(long most) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            long value = 0;
            // "2.5" stops at the point and is refused; a number too large for long comes back as
            // an error, not as a wrapped value.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            const bool fits = error == std::errc() && end == text.data() + text.size() && value >= 1 && value <= most;
            return fits ? std::string() : fmt::format("expected a whole number from 1 to {}, not \"{}\"", most, text);
        },
        "COUNT");
}

// A file the program will write: its folder must exist, and it must not be a folder itself.
const CLI::Validator kWritableFile(
    [](std::string& path) -> std::string {
        namespace fs = std::filesystem;
        // With an error code the queries answer false instead of throwing, so a path that does not
        // exist yet passes the first test.
        std::error_code ec;
        if (fs::is_directory(path, ec)) return path + " is a folder, not a file";
        // A bare name such as "run.log" has an empty parent, meaning the current folder, and needs
        // no check; "out/run.log" needs "out" to exist.
        const fs::path folder = fs::path(path).parent_path();
        if (!folder.empty() && !fs::is_directory(folder, ec)) return "no folder " + folder.string() + " to write into";
        return {};
    },
    "FILE");

// A skill from 0 to 1.
const CLI::Validator kSkill(
    [](std::string& text) -> std::string {
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // NaN fails both comparisons, so it needs no test of its own.
        const bool fits = error == std::errc() && end == text.data() + text.size() && value >= 0 && value <= 1;
        return fits ? std::string() : "expected a skill from 0 to 1, not \"" + text + "\"";
    },
    "SKILL");

// Only tests the text; the --clock callback parses it again to store the value.
const CLI::Validator kDateTime(
    [](std::string& text) {
        return platform::DateTime::ParseIso(text) ? std::string()
                                                  : "expected a date-time such as 2026-12-25T10:00:00, not \"" + text + "\"";
    },
    "DATETIME");

// An empty name would leave the scene field looking as if the option had not been given.
const CLI::Validator kNotEmpty([](std::string& text) { return text.empty() ? "expected a name" : std::string(); },
                               "NAME");

// What the parser cannot say alone: options that only make sense together.
std::optional<std::string> Conflict(const ProgramOptions& o) {
    // Runs after the --autoplay-... options have switched autoplay on, so "--levels 3
    // --autoplay-slow" is accepted.
    if (o.levels && !o.autoplay) return "--levels needs --autoplay";
    if (o.autoplay && !o.inputFile.empty()) return "--autoplay and --input both drive the pointer: choose one";
    return std::nullopt;
}

}  // namespace

// Options that are absent leave their field's default in `o`. When a status is returned, `o` may
// already be partly filled.
std::optional<int> ParseOptions(int argc, char** argv, ProgramOptions& o) {
    CLI::App app{"limbrush: drag the hero's limbs to punch, kick and jump through each level"};
    // The handle is kept so that --screenshot can exclude this flag.
    auto* headless = app.add_flag("--headless", o.headless, "run with no window, fixed frame time");
    app.add_option("--seconds", o.seconds, "stop after this much game time (headless)")->check(Seconds(false));
    app.add_option("--frames", o.frames, "stop after this many frames (headless)")->check(Count(kMaxFrames));
    app.add_option("--scene", o.scene, "start this scene instead of the build's first scene")->check(kNotEmpty);
    app.add_option("--seed", o.seed, "seed of the random source (reproducible runs)");
    // The check has already accepted the text when this callback runs, so the parse yields a
    // date-time.
    app.add_option_function<std::string>(
           "--clock", [&o](const std::string& text) { o.clock = platform::DateTime::ParseIso(text); },
           "the game clock starts at this date-time and follows the game (headless runs: a fixed one)")
        ->check(kDateTime);
    app.add_option("--settings", o.settingsFile, "settings file merged over data/settings.json")
        ->check(CLI::ExistingFile);
    app.add_option("--log", o.logFile, "write the run log (JSON lines) to this file")->check(kWritableFile);
    app.add_option("--data", o.dataDir, "the data folder")->check(CLI::ExistingDirectory);
    app.add_option("--store", o.storePath, "the progress store file")->check(kWritableFile);
    app.add_option("--input", o.inputFile, "replay this pointer timeline")->check(CLI::ExistingFile);
    app.add_option("--record", o.recordFile, "write the pointer timeline of this run (the format --input reads)")
        ->check(kWritableFile);
    auto* screenshot = app.add_option("--screenshot", o.screenshotFile, "write a PNG of the window and exit")
                           ->check(kWritableFile)
                           ->excludes(headless);
    // Zero is a valid moment here, unlike for --seconds, which must be above it.
    app.add_option("--at", o.screenshotAt, "game time of the screenshot in seconds")
        ->check(Seconds(true))
        ->needs(screenshot);
    app.add_flag("--autoplay", o.autoplay, "the built-in player plays through the pointer (headless: prints a summary)");
    app.add_flag("--autoplay-video", o.autoplayVideo, "the built-in player claims win rewards with the video multiplier");
    app.add_flag("--autoplay-idle", o.autoplayIdle, "the built-in player once leaves a limb alone until the countdown interstitial");
    app.add_flag("--autoplay-menus", o.autoplayMenus,
                 "the built-in player visits every main-menu screen before its first level");
    app.add_flag("--autoplay-slow", o.autoplaySlow,
                 "the built-in player reacts late (2 s after each hand-over) on a level's first attempt");
    app.add_option("--autoplay-skill", o.autoplaySkill,
                   "the built-in player's skill from 0 (reacts late, misses the goal now and then) to 1 (the default)")
        ->check(kSkill);
    // The path goes into autoplayProfile, while the second check also loads the file into
    // autoplayChoices. Loading inside a validator makes a bad profile an ordinary option error,
    // with the loader's message and status 2.
    app.add_option("--autoplay-profile", o.autoplayProfile,
                   "the built-in player makes its choices with the chances of this JSON file (tools/balance/README.md)")
        ->check(CLI::ExistingFile)
        ->check(CLI::Validator(
            [&o](std::string& path) -> std::string {
                try {
                    o.autoplayChoices = PlayerProfile::LoadChoices(path);
                    return {};
                } catch (const std::runtime_error& e) {
                    return e.what();
                }
            },
            "PROFILE"));
    app.add_option("--levels", o.levels, "the built-in player stops after this many levels")->check(Count(kMaxLevels));
    app.add_flag("--check-data", o.checkData, "load every scene and template, check them and exit");
    app.add_flag("--verbose", o.verbose, "development lines on standard error too (they always go to the run log)");
    app.add_flag("--version", o.version, "print the version and exit");
    auto* store = app.add_subcommand("store", "look at or edit the progress store: dump | get KEY | set KEY VALUE | reset");
    store->add_option("args", o.storeArgs, "the store command and its arguments");
    // Fills the same field as the main --store, so the path can be given before or after the word
    // "store".
    store->add_option("--store", o.storePath, "the progress store file");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it must be caught first or help would end with
        // status 2. Here exit prints the help text and returns 0.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "limbrush: %s\n", e.what());
        return 2;
    }
    // Tells a bare "store" from no subcommand at all; storeArgs is empty in both cases.
    o.storeCommand = store->parsed();
    // Each of these options implies --autoplay. The skill is an optional, so a given skill of 0
    // counts too.
    if (o.autoplayVideo || o.autoplayMenus || o.autoplaySlow || o.autoplaySkill || !o.autoplayProfile.empty() ||
        o.autoplayIdle)
        o.autoplay = true;
    if (auto conflict = Conflict(o)) {
        std::fprintf(stderr, "limbrush: %s\n", conflict->c_str());
        return 2;
    }
    return std::nullopt;
}

}  // namespace game
