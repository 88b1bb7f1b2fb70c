/*
 * Builds SDL controller events by hand and passes them to WindowProc at once or to SDL's queue, as
 * the route says. Plug names the device index, and the events after it carry the instance id that
 * the installed opener gives for that index. Held buttons and axis values are mirrored here, so
 * LetGo can undo just what was moved.
 */
#include "Support/VirtualController.h"

#include "Engine/Core/Gamepad.h"
#include "Engine/Core/WindowEvents.h"

#include <cmath>

namespace
{
// Device 1 becomes instance 901, the same sum InstanceId returns. The two must agree, or later
// events would name a controller the game did not open.
int OpenVirtual(int deviceIndex) { return VirtualController::kInstanceBase + deviceIndex; }
}

VirtualController::VirtualController(int deviceIndex, Route route) : mDeviceIndex(deviceIndex), mRoute(route)
{
    SetGamepadOpener(&OpenVirtual);
}

VirtualController::~VirtualController()
{
    Unplug();
    // Queued events must reach the slots before the opener goes.
    if (mRoute == Route::SdlQueue)
        PumpWindowEvents();
    SetGamepadOpener(nullptr);
}

void VirtualController::Send(const SDL_Event& event)
{
    if (mRoute == Route::WindowProc)
    {
        WindowProc(event);
        return;
    }
    // SDL_PushEvent takes a non-const pointer, hence the copy; SDL copies the event into its
    // queue, so the local may end here.
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}

void VirtualController::Plug()
{
    SDL_Event event{};
    event.type = SDL_CONTROLLERDEVICEADDED;
    event.cdevice.which = mDeviceIndex;
    Send(event);
    mPlugged = true;
}

void VirtualController::Unplug()
{
    if (!mPlugged)
        return;
    SDL_Event event{};
    event.type = SDL_CONTROLLERDEVICEREMOVED;
    event.cdevice.which = InstanceId();
    Send(event);
    mPlugged = false;
    // No release events are sent; clearing the mirror keeps a LetGo after the next Plug from
    // releasing buttons held before.
    for (bool& held : mHeld)
        held = false;
    for (int16_t& axis : mAxes)
        axis = 0;
}

void VirtualController::Press(SDL_GameControllerButton button) { SetButton(button, true); }

void VirtualController::Release(SDL_GameControllerButton button) { SetButton(button, false); }

void VirtualController::SetButton(SDL_GameControllerButton button, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = InstanceId();
    event.cbutton.button = static_cast<uint8_t>(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    Send(event);
    mHeld[button] = down;
}

void VirtualController::Axis(SDL_GameControllerAxis axis, int16_t value)
{
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = InstanceId();
    event.caxis.axis = static_cast<uint8_t>(axis);
    event.caxis.value = value;
    Send(event);
    mAxes[axis] = value;
}

void VirtualController::Stick(SDL_GameControllerAxis xAxis, Vec2 direction)
{
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // Any length becomes a full push, and a zero vector skips the division: {3, 4} gives (0.6,
    // 0.8), sent as x 19660 and y -26214.
    const Vec2 unit = length > 0.0f ? Vec2{direction.x / length, direction.y / length} : Vec2{0.0f, 0.0f};
    // SDL numbers each stick's Y axis right after its X axis, so xAxis must be LEFTX or RIGHTX.
    const auto yAxis = static_cast<SDL_GameControllerAxis>(xAxis + 1);
    Axis(xAxis, static_cast<int16_t>(std::lround(unit.x * 32767.0f)));
    Axis(yAxis, static_cast<int16_t>(std::lround(-unit.y * 32767.0f)));
}

void VirtualController::LetGo()
{
    // Release and Axis update the mirror as they send, so a second call sends nothing.
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        if (mHeld[button])
            Release(static_cast<SDL_GameControllerButton>(button));
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis)
        if (mAxes[axis] != 0)
            Axis(static_cast<SDL_GameControllerAxis>(axis), 0);
}
