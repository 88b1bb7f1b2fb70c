// Content sits beside the program: the working directory becomes the
// directory that holds the executable, so relative paths such as
// "Data/Levels/" resolve however the game was started.
//
// Usage: SetWorkingDirectoryToProgram();   // first thing in main
#pragma once

// Returns false (and changes nothing) when the program's directory is unknown.
bool SetWorkingDirectoryToProgram();
