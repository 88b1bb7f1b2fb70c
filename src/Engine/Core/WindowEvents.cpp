/*
 * Drains SDL's event queue once per call and settles each event completely before taking the next.
 * A full screen toggle is consumed first; other events pass through input, gamepads and the
 * observer before the window rules run. Those rules act through shared state: the application's
 * running flag and client size, and the global volume and minimised flag.
 */
#include "Engine/Core/WindowEvents.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Gamepad.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Settings.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>

void (*gWindowEventObserver)(const SDL_Event& event) = nullptr;

namespace
{
bool gSeenSizeEvent = false;
}

void ResetWindowEvents() { gSeenSizeEvent = false; }

void ApplyMinimiseRule(bool minimised)
{
    if (minimised)
    {
        // A second minimise must not save the muted volume over the real one.
        if (!gWindowMinimized)
            gSavedVolume = gMasterVolume;
        // Set on repeats too, so a volume changed while minimised is silenced again by the next
        // such event.
        gMasterVolume = 0.0f;
        gWindowMinimized = true;
    }
    else
    {
        // Only coming back from minimised restores; a plain resize keeps the volume.
        if (gWindowMinimized)
            gMasterVolume = gSavedVolume;
        gWindowMinimized = false;
    }
}

bool IsFullscreenToggle(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN || event.key.repeat)
        return false;
    const SDL_Keycode key = event.key.keysym.sym;
    // KMOD_ALT covers both Alt keys, and other modifiers in the same mask do not matter.
    return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT));
}

void WindowProc(const SDL_Event& event)
{
    Application& app = Application::Instance();
    // The window's own keys: neither the game nor the debug UI sees them (Alt+Enter is no Enter).
    if (IsFullscreenToggle(event))
    {
        if (app.mWindow && app.mWindow->mHandle)
        {
            app.mWindow->ToggleFullscreen();
            GraphicsSystem::Instance().RefreshCameras();
            // Read back from the window after the toggle, so the remembered mode is the one it
            // really shows.
            UserSettings::Instance().RememberWindowMode(CurrentWindowMode(*app.mWindow));
        }
        return;
    }
    Input::Instance().HandleSdlEvent(event);
    HandleGamepadEvent(event);
    if (gWindowEventObserver)
        gWindowEventObserver(event);
    switch (event.type)
    {
    case SDL_QUIT: app.mRunning = false; break;
    case SDL_WINDOWEVENT:
        switch (event.window.event)
        {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The first size event after a reset leaves the client size alone, but it still sets
            // the flag and runs the restore rule.
            if (gSeenSizeEvent && app.mWindow)
            {
                app.mClientWidth = static_cast<float>(event.window.data1);
                app.mClientHeight = static_cast<float>(event.window.data2);
            }
            gSeenSizeEvent = true;
            ApplyMinimiseRule(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: ApplyMinimiseRule(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: ApplyMinimiseRule(false); break;
        default: break;
        }
        break;
    default: break;
    }
}

void PumpWindowEvents()
{
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return;
    SDL_Event event;
    // A quit event merely clears the running flag, so events queued behind it are still handled
    // here.
    while (SDL_PollEvent(&event))
        WindowProc(event);
}
