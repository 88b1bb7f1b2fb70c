// Screenshot: F12 saves the frame being drawn as a PNG named by the time it
// was taken (quib-YYYYMMDD-HHMMSS-mmm, then .png), in the user's data directory
// (SDL_GetPrefPath, under "screenshots/") or in a directory set here.
//
// RequestScreenshot only marks the wish; the renderer saves it while the
// frame is still in the back buffer: after the layers and the debug window,
// before the swap. Without a GL context the wish is dropped with a log line.
//
// Usage: RequestScreenshot();   // the frame loop on F12
//        SetScreenshotDirectory(temp);  // tests
#pragma once

#include <ctime>
#include <string>

void RequestScreenshot();
bool ScreenshotRequested();
// Saves the back buffer when a screenshot was requested; clears the request.
// Returns the file written, or "" (nothing requested, no context, no file).
std::string SaveRequestedScreenshot();

// Empty: the user's data directory.
void SetScreenshotDirectory(const std::string& directory);
// Ends in "/"; "" when no directory can be had.
std::string ScreenshotDirectory();
// The file name for a moment, local time, with milliseconds.
std::string ScreenshotFileName(std::time_t seconds, int milliseconds);
// The last file written, for the log and the tests.
const std::string& LastScreenshotPath();
