// The per-user data directory: where settings, the log, screenshots and the
// debug window's layout live, since the content directory may be read-only.
// It is SDL's preference path for the game, unless a test or a command line
// sets another one.
//
// Usage: std::string path = UserDirectory() + "settings.json";
//        SetUserDirectory(temp);  // tests
#pragma once

#include <string>

// Ends in "/"; "" when no directory can be had (the caller then writes nothing).
std::string UserDirectory();
// Empty: back to SDL's preference path. The directory is created if missing.
void SetUserDirectory(const std::string& directory);
