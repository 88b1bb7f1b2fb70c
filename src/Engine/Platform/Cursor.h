// The game's mouse cursor, in two looks: the plain arrow, the Windows cursor
// file "Data/Textures/cursor.cur", and the ring shown over something the
// tongue reaches, "Data/Textures/cursor-reach.cur" (both read by SDL2_image,
// hot spot from the file's header). A missing or unreadable plain file gives
// the system arrow; a missing ring file shows the plain look instead. The
// cursors live until exit.
//
// Which look is shown is asked once a frame of gCursorLookSource (the game
// installs it; without one the cursor stays plain) and only a change reaches
// SDL. ShownCursorLook answers what the cursor shows now, with or without a
// window.
//
// Usage: SetGameCursor();  ...  RefreshCursorLook();  // every frame
#pragma once

#include <string>
#include <vector>

struct SDL_Surface;

enum class CursorLook
{
    Plain,
    Reachable,
};

// Returns whether the plain cursor file was used.
bool SetGameCursor(const std::string& path = "Data/Textures/cursor.cur",
                   const std::string& reachPath = "Data/Textures/cursor-reach.cur");
// The hot spot stored in a .cur file's first directory entry; false when the bytes are not a cursor file.
bool ReadCursorHotSpot(const std::string& path, int& x, int& y);
// The image and hot spot of a cursor file's bytes; nullptr when they are not one. The caller frees the surface.
SDL_Surface* DecodeCursor(const std::vector<unsigned char>& bytes, int& hotX, int& hotY);

extern CursorLook (*gCursorLookSource)();
void ShowCursorLook(CursorLook look);
CursorLook ShownCursorLook();
// Shows what gCursorLookSource asks for (plain without a source).
void RefreshCursorLook();
// Gives SDL the game's cursor again after someone else (the debug UI) set another.
void ReapplyCursorLook();
