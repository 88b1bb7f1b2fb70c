#include "Engine/Platform/Window.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Gamepad.h"
#include "Engine/Platform/Cursor.h"
#include "Engine/Platform/MessageBox.h"

#include <SDL.h>

namespace
{
// Left, top, right, bottom border sizes; zero when the window manager has none.
void BorderSizes(SDL_Window* handle, int& left, int& top, int& right, int& bottom)
{
    left = top = right = bottom = 0;
    if (SDL_GetWindowBordersSize(handle, &top, &left, &bottom, &right) != 0)
        left = top = right = bottom = 0;
}
}

void CreateAppWindow(float clientWidth, float clientHeight)
{
    Application& app = Application::Instance();
    app.mRunning = true;
    app.mClientWidth = clientWidth;
    app.mClientHeight = clientHeight;

    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        ShowMessageBox("Call to RegisterClassEx Failed", "VK507", MessageBoxIcon::None);
    // After the start, so SDL's own and the player's mappings are known and ours only fill gaps.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        LoadGamepadMappings(kGamepadMappingsFile);

    auto* window = new Window();
    window->mClassName = app.mTitle;
    window->mWidth = clientWidth;
    window->mHeight = clientHeight;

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
        ShowMessageBox("Error creating window", "ERROR!", MessageBoxIcon::None);
    else
    {
        SetGameCursor();
        window->MakeFullscreen();
        SDL_ShowWindow(window->mHandle);
    }
    app.mWindow = window;
}

void QuitApplication() { Application::Instance().mRunning = false; }

void Window::MakeFullscreen()
{
    if (!mHandle)
        return;
    const int display = SDL_GetWindowDisplayIndex(mHandle);
    SDL_Rect bounds;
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
    outer = {static_cast<float>(width + left + right), static_cast<float>(height + top + bottom)};
    return width > 0 && height > 0;
}
