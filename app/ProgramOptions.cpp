#include "app/ProgramOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace game {

std::optional<int> ParseOptions(int argc, char** argv, ProgramOptions& o) {
    CLI::App app{"limbrush: drag the hero's limbs to punch, kick and jump through each level"};
    app.add_flag("--headless", o.headless, "run with no window, fixed frame time");
    app.add_option("--seconds", o.seconds, "stop after this much game time (headless)")->check(CLI::PositiveNumber);
    app.add_option("--frames", o.frames, "stop after this many frames (headless)")->check(CLI::PositiveNumber);
    app.add_option("--scene", o.scene, "start this scene instead of the build's first scene");
    app.add_option("--seed", o.seed, "seed of the random source (reproducible runs)");
    app.add_option("--settings", o.settingsFile, "settings file merged over data/settings.json");
    app.add_option("--log", o.logFile, "write the run log (JSON lines) to this file");
    app.add_option("--data", o.dataDir, "the data folder");
    app.add_option("--store", o.storePath, "the progress store file");
    app.add_option("--input", o.inputFile, "replay this pointer timeline");
    app.add_option("--screenshot", o.screenshotFile, "write a PNG of the window and exit");
    app.add_option("--at", o.screenshotAt, "game time of the screenshot in seconds")->check(CLI::NonNegativeNumber);
    app.add_flag("--autoplay", o.autoplay, "the built-in player plays through the pointer (headless: prints a summary)");
    app.add_flag("--autoplay-video", o.autoplayVideo, "the built-in player claims win rewards with the video multiplier");
    app.add_flag("--autoplay-idle", o.autoplayIdle, "the built-in player once leaves a limb alone until the countdown interstitial");
    app.add_option("--levels", o.levels, "the built-in player stops after this many levels")->check(CLI::PositiveNumber);
    app.add_flag("--check-data", o.checkData, "load every scene and template, check them and exit");
    app.add_flag("--version", o.version, "print the version and exit");
    auto* store = app.add_subcommand("store", "look at or edit the progress store: dump | get KEY | set KEY VALUE | reset");
    store->add_option("args", o.storeArgs, "the store command and its arguments");
    store->add_option("--store", o.storePath, "the progress store file");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "limbrush: %s\n", e.what());
        return 2;
    }
    o.storeCommand = store->parsed();
    if (o.autoplayVideo || o.autoplayIdle) o.autoplay = true;
    if (o.levels && !o.autoplay) {
        std::fprintf(stderr, "limbrush: --levels needs --autoplay\n");
        return 2;
    }
    if (o.autoplay && !o.inputFile.empty()) {
        std::fprintf(stderr, "limbrush: --autoplay and --input both drive the pointer: choose one\n");
        return 2;
    }
    return std::nullopt;
}

}  // namespace game
