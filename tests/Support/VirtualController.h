// VirtualController: a standard controller made of synthetic SDL events, fed
// to WindowProc the way the frame's event pump feeds it, or, with a window,
// pushed onto SDL's own queue for the pump to take. Plugging it in sends
// a device-added event (a device index); the opener it installs answers that
// index with an instance id of its own, which every later event carries and
// the device-removed event names. What the events say shows in the game from
// the next frame on, as with real events.
//
// The destructor unplugs it and restores the SDL opener.
//
// Usage: VirtualController pad;  pad.Plug();  pad.Press(SDL_CONTROLLER_BUTTON_A);  RunFrames(1);
#pragma once

#include "Engine/Core/Vector.h"

#include <SDL.h>

class VirtualController
{
public:
    enum class Route
    {
        WindowProc,
        SdlQueue,
    };
    explicit VirtualController(int deviceIndex = 0, Route route = Route::WindowProc);
    ~VirtualController();
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    void Plug();
    void Unplug();
    void Press(SDL_GameControllerButton button);
    void Release(SDL_GameControllerButton button);
    // SDL's range and directions: -32768..32767, y down; triggers 0..32767.
    void Axis(SDL_GameControllerAxis axis, int16_t value);
    // A stick pushed all the way along a direction given with y up; (0, 0) lets it go.
    void Stick(SDL_GameControllerAxis xAxis, Vec2 direction);
    // Releases every button and centres every axis it moved.
    void LetGo();

    int InstanceId() const { return kInstanceBase + mDeviceIndex; }

    static constexpr int kInstanceBase = 900;

private:
    void SetButton(SDL_GameControllerButton button, bool down);
    void Send(const SDL_Event& event);

    int mDeviceIndex;
    Route mRoute;
    bool mPlugged = false;
    bool mHeld[SDL_CONTROLLER_BUTTON_MAX] = {};
    int16_t mAxes[SDL_CONTROLLER_AXIS_MAX] = {};
};
