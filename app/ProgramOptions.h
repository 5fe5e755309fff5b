#pragma once
// The command line of the `limbrush` program.
#include "app/PlayerProfile.h"
#include "platform/device/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

struct ProgramOptions {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<long> frames;
    std::string scene;
    std::optional<unsigned> seed;
    std::optional<platform::DateTime> clock;  // the game clock's start (headless runs have a fixed one)
    std::string settingsFile;
    std::string logFile;
    std::string dataDir;
    std::string storePath;
    std::string inputFile;
    std::string recordFile;  // write this run's pointer timeline here
    std::string screenshotFile;
    double screenshotAt = 1.0;
    bool autoplay = false;       // the built-in player drives the pointer
    bool autoplayVideo = false;  // ... and claims win rewards through the video multiplier
    bool autoplayMenus = false;  // ... after visiting every main-menu screen
    bool autoplaySlow = false;   // ... and reacts late on the first attempt of each level
    bool autoplayIdle = false;   // ... and once waits out the countdown interstitial of an idle action
    std::optional<float> autoplaySkill;  // ... with this skill (0 to 1; default 1)
    std::string autoplayProfile;         // ... making the choices of this profile file
    PlayerChoices autoplayChoices;       // ... read from it
    std::optional<int> levels;   // the built-in player stops after this many levels
    bool checkData = false;
    bool verbose = false;  // development lines on standard error too
    bool version = false;
    std::vector<std::string> storeArgs;  // `limbrush store ...`
    bool storeCommand = false;
};

// Parses argv. Returns the exit status to use right away (help: 0, bad options: 2, with a
// one-line reason naming the option), or nullopt to go on. Times and counts must be finite
// and at most a week of game time; files read must exist, files written need their folder;
// options that only work together (--at with --screenshot, which needs the window) are refused
// alone.
std::optional<int> ParseOptions(int argc, char** argv, ProgramOptions& out);

}  // namespace game
