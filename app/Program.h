#pragma once
// The `limbrush` program: the window game, the headless run, the data check and
// the store command. Exit status 0 on success, 2 for bad input or bad data (with
// a one-line reason on standard error), 3 when the game's progress could not be
// saved (said on standard error), 1 for an internal error.
namespace game {

int RunProgram(int argc, char** argv);

}  // namespace game
