// Content sits beside the program: the working directory becomes the
// directory that holds the content, so relative paths such as "Data/Levels/"
// resolve however the game was started. In the build that is the program's
// own directory (it links Data/ and Shader/ beside itself); in an installed
// copy, where the program is <prefix>/bin/quib, it is <prefix>/share/quib.
//
// Usage: SetWorkingDirectoryToProgram();   // first thing in main
#pragma once

#include <filesystem>

// Where the content of a program at this path lives: the first of the two
// places that holds "Data", else the program's own directory; empty without one.
std::filesystem::path ContentDirectoryFor(const std::filesystem::path& program);
// Returns false (and changes nothing) when the program's directory is unknown.
bool SetWorkingDirectoryToProgram();
