// The game's mouse cursor: the Windows cursor file "Data/Textures/cursor.cur"
// (read by SDL2_image, hot spot from the file's header), or the system arrow
// when the file is missing or unreadable. The cursor lives until exit.
//
// Usage: SetGameCursor();
#pragma once

#include <string>

// Returns whether the cursor file was used.
bool SetGameCursor(const std::string& path = "Data/Textures/cursor.cur");
// The hot spot stored in a .cur file's first directory entry; false when the bytes are not a cursor file.
bool ReadCursorHotSpot(const std::string& path, int& x, int& y);
