/*
 * Brings up SDL video, the controllers and one OpenGL window, then keeps the window's size fields
 * and the Application record in step with it. CreateAppWindow builds the window hidden, lets
 * MakeFullscreen fit it to its display, and only then shows it and publishes it in Application.
 * Both failure paths clear mRunning and leave mWindow unassigned. Sizes in SetSize and
 * MeasureOuterSize include the borders, while SDL's own calls take the client area, so both
 * convert through BorderSizes.
 */
#include "Engine/Platform/Window.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Gamepad.h"
#include "Engine/Platform/Cursor.h"
#include "Engine/Platform/MessageBox.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace
{
bool Set(const char* variable)
{
    // A variable that is set but empty counts as unset.
    const char* value = std::getenv(variable);
    return value && *value;
}

// SDL falls back to its offscreen driver when no window system answers: the
// game would then run where nobody can see it. A driver asked for by name is
// the player's choice.
bool NoWindowSystem()
{
    if (Set("SDL_VIDEODRIVER") || Set("SDL_VIDEO_DRIVER"))
        return false;
    // Before video starts there is no driver to ask, so the environment decides; afterwards the
    // driver SDL actually picked does.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return !Set("DISPLAY") && !Set("WAYLAND_DISPLAY");
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// Left, top, right, bottom border sizes; zero when the window manager has none.
void BorderSizes(SDL_Window* handle, int& left, int& top, int& right, int& bottom)
{
    left = top = right = bottom = 0;
    // SDL takes the borders as top, left, bottom, right, unlike this function's own parameter
    // order.
    if (SDL_GetWindowBordersSize(handle, &top, &left, &bottom, &right) != 0)
        left = top = right = bottom = 0;
}
}

bool CreateAppWindow(float clientWidth, float clientHeight)
{
    Application& app = Application::Instance();
    app.mRunning = true;
    app.mClientWidth = clientWidth;
    app.mClientHeight = clientHeight;

    // Asked before SDL probes, whose Wayland probe prints its own complaint.
    const bool noDisplay = NoWindowSystem();
    // NoWindowSystem runs twice on purpose: the first call reads the environment and, when true,
    // keeps SDL from starting; the second looks at the driver after SDL started and catches a
    // fallback to offscreen.
    if (noDisplay || SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || NoWindowSystem())
    {
        app.mRunning = false;
        const char* display = std::getenv(Set("WAYLAND_DISPLAY") ? "WAYLAND_DISPLAY" : "DISPLAY");
        // The cause follows from how far startup got: no variable set, video running but on an
        // invisible driver, or SDL_InitSubSystem itself failing, where SDL_GetError has the
        // reason.
        const std::string why =
            noDisplay ? "neither DISPLAY nor WAYLAND_DISPLAY is set"
                      : (SDL_WasInit(SDL_INIT_VIDEO) ? std::string("nothing answers at ") + (display ? display : "")
                                                     : std::string("SDL: ") + SDL_GetError());
        ShowFatalMessage("no display to open a window on (" + why +
                         "). Start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY.");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // Mappings must be known before the subsystem opens the controllers.
    LoadGamepadMappings(kGamepadMappingsFile);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    auto* window = new Window();
    window->mClassName = app.mTitle;
    window->mWidth = clientWidth;
    window->mHeight = clientHeight;

    // SDL reads these attributes when it creates the window, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    window->mHandle = SDL_CreateWindow(app.mTitle.c_str(), 0, 0, static_cast<int>(clientWidth),
                                       static_cast<int>(clientHeight),
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!window->mHandle)
    {
        app.mRunning = false;
        ShowFatalMessage(std::string("the window could not be created with OpenGL (SDL: ") + SDL_GetError() + ").");
        // The window has not been stored in Application yet, so it is still owned here.
        delete window;
        return false;
    }
    SetGameCursor();
    // Done while the window is hidden, so it first appears at its final size. It also replaces the
    // requested client size in Application with the display's.
    window->MakeFullscreen();
    SDL_ShowWindow(window->mHandle);
    app.mWindow = window;
    return true;
}

void QuitApplication() { Application::Instance().mRunning = false; }

void Window::MakeFullscreen()
{
    if (!mHandle)
        return;
    const int display = SDL_GetWindowDisplayIndex(mHandle);
    SDL_Rect bounds;
    // When the display cannot be read, the window and the recorded sizes stay as they were.
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0)
        return;
    SDL_SetWindowBordered(mHandle, SDL_FALSE);
    SDL_SetWindowPosition(mHandle, bounds.x, bounds.y);
    SDL_SetWindowSize(mHandle, bounds.w, bounds.h);
    mWidth = static_cast<float>(bounds.w);
    mHeight = static_cast<float>(bounds.h);
    Application& app = Application::Instance();
    app.mClientWidth = static_cast<float>(bounds.w);
    app.mClientHeight = static_cast<float>(bounds.h);
}

void Window::ToggleBorder()
{
    const bool wasSet = mBorderToggle;
    // The flag flips even without a handle; only the call to SDL depends on one.
    mBorderToggle = !mBorderToggle;
    if (mHandle)
        SDL_SetWindowBordered(mHandle, wasSet ? SDL_FALSE : SDL_TRUE);
}

void Window::SetSize(float width, float height)
{
    const int outerWidth = static_cast<int>(width);
    const int outerHeight = static_cast<int>(height);
    mWidth = static_cast<float>(outerWidth);
    mHeight = static_cast<float>(outerHeight);
    if (!mHandle)
        return;
    // SDL positions and sizes the client area, so the borders are taken off. With borders of 1
    // left, 30 top, 1 right and 1 bottom, an outer 800x600 gives a 798x569 client at (1, 30),
    // which puts the frame's corner at (0, 0). The lower limit of 1 covers sizes smaller than the
    // borders.
    int left, top, right, bottom;
    BorderSizes(mHandle, left, top, right, bottom);
    SDL_SetWindowPosition(mHandle, left, top);
    SDL_SetWindowSize(mHandle, std::max(outerWidth - left - right, 1), std::max(outerHeight - top - bottom, 1));
}

bool Window::MeasureOuterSize(Vec2& outer) const
{
    if (!mHandle)
        return false;
    int width = 0, height = 0;
    SDL_GetWindowSize(mHandle, &width, &height);
    int left, top, right, bottom;
    BorderSizes(mHandle, left, top, right, bottom);
    // The inverse of SetSize: a 798x569 client with those borders measures 800x600.
    outer = {static_cast<float>(width + left + right), static_cast<float>(height + top + bottom)};
    return width > 0 && height > 0;
}
