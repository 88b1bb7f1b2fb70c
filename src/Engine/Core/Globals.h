// Process-wide flags of the frame loop, read and written by many subsystems.
//
// gGamePaused is owned by the pause menu, gWindowMinimized by the window events,
// gShowDebugEditor by the T key; the frame loop only reads them.
#pragma once

#include "Engine/Core/Vector.h"

extern bool gShowDebugEditor;
extern bool gGamePaused;
extern bool gWindowMinimized;

// The background colour set as the GL clear colour after every frame.
inline const Vec4 kClearColor{114.0f / 255.0f, 144.0f / 255.0f, 154.0f / 255.0f, 1.0f};
