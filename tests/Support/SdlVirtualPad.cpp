/*
 * Attaches a virtual joystick to SDL and opens it, so that buttons and axes set on the handle
 * travel through SDL's own device handling. Plug has to succeed before the setters do anything;
 * until then they return quietly. Unplug, which the destructor also runs, detaches the device and
 * closes the handle. The subsystem must outlive the pad, so declare SdlControllers first.
 */
#include "Support/SdlVirtualPad.h"

#include "Engine/Core/Gamepad.h"

SdlControllers::SdlControllers() { mStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

SdlControllers::~SdlControllers()
{
    // The slots hold controllers of the subsystem about to stop.
    ResetGamepads();
    // SDL counts subsystem starts, so only a start that succeeded is paired with a quit.
    if (mStarted)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlVirtualPad::SdlVirtualPad(Kind kind, Uint16 product) : mKind(kind), mProduct(product) {}

SdlVirtualPad::~SdlVirtualPad() { Unplug(); }

bool SdlVirtualPad::Plug()
{
    if (mJoystick)
        return true;
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    const bool controller = mKind == Kind::Controller;
    desc.type = controller ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_FLIGHT_STICK;
    desc.naxes = controller ? SDL_CONTROLLER_AXIS_MAX : 3;
    desc.nbuttons = controller ? SDL_CONTROLLER_BUTTON_MAX : 4;
    desc.vendor_id = controller ? 0x7157 : 0x7158;
    desc.product_id = mProduct;
    desc.name = controller ? "Quib test pad" : "Quib test stick";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    if (device < 0)
        return false;
    mJoystick = SDL_JoystickOpen(device);
    if (!mJoystick)
    {
        // The device is already attached here; without the detach it would stay listed after a
        // failed Plug.
        SDL_JoystickDetachVirtual(device);
        return false;
    }
    mInstance = SDL_JoystickInstanceID(mJoystick);
    return true;
}

void SdlVirtualPad::Unplug()
{
    if (!mJoystick)
        return;
    // Device indices shift as devices come and go; the instance id does not.
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
        if (SDL_JoystickGetDeviceInstanceID(device) == mInstance)
        {
            SDL_JoystickDetachVirtual(device);
            break;
        }
    SDL_JoystickClose(mJoystick);
    mJoystick = nullptr;
    mInstance = -1;
}

void SdlVirtualPad::SetButton(SDL_GameControllerButton button, bool down)
{
    // A virtual controller's buttons are numbered in SDL's controller order.
    if (mJoystick)
        SDL_JoystickSetVirtualButton(mJoystick, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void SdlVirtualPad::Axis(SDL_GameControllerAxis axis, Sint16 value)
{
    if (!mJoystick)
        return;
    // A trigger's raw axis spans the whole range, resting at -32768.
    const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // Stretches a trigger's 0..32767 over the raw range: 0 gives -32767, 16384 gives 1, 32767
    // stays 32767. A negative trigger value would not fit Sint16.
    SDL_JoystickSetVirtualAxis(mJoystick, axis, trigger ? static_cast<Sint16>(value * 2 - 32767) : value);
}
