// Window: the one OS window (SDL2) the game draws into, with its outer size
// and the border-toggle flag. CreateAppWindow makes it (overlapped at first,
// then borderless over its display) and stores it in the Application record,
// which owns it for the rest of the run.
//
// Without a display or a window there is nothing to play in: the failure is
// one message naming what is missing (ShowFatalMessage) and the caller stops.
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

// Starts SDL video and, after loading the controller mappings, the game
// controllers; creates and shows the window, sets the cursor. False after the
// fatal message when there is no display or no window.
bool CreateAppWindow(float clientWidth, float clientHeight);
// The close button: ends the frame loop after this frame.
void QuitApplication();
