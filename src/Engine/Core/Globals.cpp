/*
 * Defines the frame loop's shared flags, all of them starting as false.
 */
#include "Engine/Core/Globals.h"

bool gShowDebugEditor = false;
bool gGamePaused = false;
bool gWindowMinimized = false;
