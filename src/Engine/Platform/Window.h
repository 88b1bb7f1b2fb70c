// Window: the one OS window (SDL2) the game draws into, with its outer size
// and the border-toggle flag. CreateAppWindow makes it (overlapped at first,
// then borderless over its display) and stores it in the Application record,
// which owns it for the rest of the run.
//
// Failures show the message boxes of the original platform layer and the run
// continues without a window (headless drawing).
//
// Usage: CreateAppWindow(1280, 720); Application::Instance().mWindow->ToggleBorder();
#pragma once

#include "Engine/Core/Vector.h"

#include <string>

struct SDL_Window;

class Window
{
public:
    // Borderless, moved to the top-left of its display and sized to cover it.
    void MakeFullscreen();
    // Flag true before: goes borderless; false before: gets a border back.
    void ToggleBorder();
    // Outer size in pixels, truncated; the client size follows through the size event.
    void SetSize(float width, float height);
    // The outer size as the OS has it now; false when it cannot be read.
    bool MeasureOuterSize(Vec2& outer) const;

    SDL_Window* mHandle = nullptr;
    std::string mClassName;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    bool mBorderToggle = true;
};

// Starts SDL video and the game controllers, then adds the controller
// mappings SDL lacks; creates and shows the window, sets the cursor.
void CreateAppWindow(float clientWidth, float clientHeight);
// The close button: ends the frame loop after this frame.
void QuitApplication();
