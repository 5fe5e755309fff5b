/*
 * Passes the command line to RunProgram, whose result becomes the exit code.
 */
#include "app/Program.h"

int main(int argc, char** argv) { return game::RunProgram(argc, argv); }
