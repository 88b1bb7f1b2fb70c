// The game's command line: its options as one table (a new option is one
// entry here and a field below), read into GameCommandLine. --help prints
// the usage on standard output, --version the version; a mistake is named on
// standard error, with the usage, and means exit status 2.
//
// Usage: GameCommandLine line; if (int code = ReadGameCommandLine(argc, argv, line); code >= 0) return code;
#pragma once

#include "Engine/Platform/CommandLine.h"

#include <cstdio>
#include <string>
#include <vector>

struct GameCommandLine
{
    bool mHelp = false;
    bool mVersion = false;
    // 0: play until the window closes.
    long mFrames = 0;
    // The level file to start at (any path, as given); empty: the logo.
    std::string mLevel;
};

constexpr long kMaxFrames = 1'000'000;

// The table; each entry writes into line.
std::vector<CommandLineOption> GameOptionTable(GameCommandLine& line);

// Reads the arguments and does what --help, --version and a mistake ask for.
// Returns the exit status to end with now, or -1 to go on and play.
int ReadGameCommandLine(int argc, const char* const* argv, GameCommandLine& line, std::FILE* out = stdout,
                        std::FILE* err = stderr);
