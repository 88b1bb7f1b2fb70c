// F12's answer on screen: saves a requested screenshot (Screenshot.h) and
// shows "Screenshot saved", or the reason it was not, for two seconds; the
// log has the path or the reason.
//
// Usage: SaveScreenshotWithNote();   // the renderer, before the swap
#pragma once

#include <string>

// The file written, or "".
std::string SaveScreenshotWithNote();
