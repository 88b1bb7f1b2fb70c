// SdlVirtualPad: a controller (or a plain joystick) made with SDL's virtual
// joystick API, so plugging, buttons, axes and unplugging go through SDL's
// real path: SDL posts the device events, keeps the state the game polls and
// assigns the instance id. Needs the game-controller subsystem
// (SdlControllers starts it for a test and stops it afterwards). What a
// change does shows once events are pumped.
//
// Usage: SdlControllers sdl;  SdlVirtualPad pad;  pad.Plug();  pad.Press(SDL_CONTROLLER_BUTTON_A);
#pragma once

#include <SDL.h>

// Starts and stops SDL's game-controller subsystem around a test.
class SdlControllers
{
public:
    SdlControllers();
    ~SdlControllers();
    bool mStarted = false;
};

class SdlVirtualPad
{
public:
    enum class Kind
    {
        Controller,
        // A joystick SDL has no controller mapping for.
        PlainJoystick,
    };
    explicit SdlVirtualPad(Kind kind = Kind::Controller, Uint16 product = 0x0001);
    ~SdlVirtualPad();
    SdlVirtualPad(const SdlVirtualPad&) = delete;
    SdlVirtualPad& operator=(const SdlVirtualPad&) = delete;

    // False when SDL refused (its error says why).
    bool Plug();
    void Unplug();
    void Press(SDL_GameControllerButton button) { SetButton(button, true); }
    void Release(SDL_GameControllerButton button) { SetButton(button, false); }
    void Axis(SDL_GameControllerAxis axis, Sint16 value);
    // -1 while unplugged.
    SDL_JoystickID InstanceId() const { return mInstance; }

private:
    void SetButton(SDL_GameControllerButton button, bool down);

    Kind mKind;
    Uint16 mProduct;
    SDL_Joystick* mJoystick = nullptr;
    SDL_JoystickID mInstance = -1;
};
