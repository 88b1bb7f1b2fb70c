// Window: the one OS window (SDL2) the game draws into, with its outer size,
// the border-toggle flag and whether it is in full screen. CreateAppWindow
// makes it (overlapped at first, then full screen over its display), gives it
// the game's icon and stores it in the Application record, which owns it for
// the rest of the run.
//
// Full screen is SDL's desktop full screen (the display keeps its mode);
// leaving it gives back the window it was, with a border. F11 and Alt+Enter
// toggle it (WindowEvents.h).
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
    // Full screen over its display; the client size becomes the display's.
    void MakeFullscreen();
    // Back to the window it was before full screen, with a border (the flag says so).
    void LeaveFullscreen();
    void ToggleFullscreen();
    bool IsFullscreen() const { return mFullscreen; }
    // In full screen: leaves it (bordered, flag true). Windowed: flag true before goes
    // borderless, false before gets a border back.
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
    bool mFullscreen = false;
    // Where the window was and how large before full screen, to go back to.
    struct
    {
        int x = 0, y = 0, w = 0, h = 0;
    } mWindowed;
};

inline const std::string kWindowIconFile = "Data/quib-icon.png";
// The window's icon from a PNG; a missing or unreadable file is a log line and returns false.
bool SetWindowIcon(SDL_Window* handle, const std::string& path = kWindowIconFile);

// Starts SDL video and the game controllers, then adds the controller
// mappings SDL lacks; creates and shows the window, sets the cursor. False
// after the fatal message when there is no display or no window.
bool CreateAppWindow(float clientWidth, float clientHeight);
// The close button: ends the frame loop after this frame.
void QuitApplication();
