#include "Engine/Core/Gamepad.h"

#include <SDL.h>

#include <algorithm>

std::array<GamepadState, 4> gGamepads;
std::array<bool, 4> gGamepadConnected{};
int gGamepadCount = 0;

namespace
{
GamepadReader gReader = nullptr;
std::array<SDL_GameController*, 4> gControllers{};

float DeadZone(float value) { return value > -0.5f && value < 0.5f ? 0.0f : value; }

int16_t FlipAxis(int16_t value)
{
    // SDL's y grows downward; XInput's upward. -(-32768) saturates.
    return static_cast<int16_t>(std::min(32767, -static_cast<int>(value)));
}

uint8_t TriggerByte(int16_t value) { return static_cast<uint8_t>(std::clamp(value, int16_t(0), int16_t(32767)) * 255 / 32767); }
}

void SetGamepadReader(GamepadReader reader) { gReader = reader; }

bool ReadSdlGamepad(int slot, RawGamepad& out)
{
    if (slot < 0 || slot > 3 || !SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        return false;
    SDL_GameController*& controller = gControllers[slot];
    if (controller && !SDL_GameControllerGetAttached(controller))
    {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    if (!controller)
    {
        if (slot >= SDL_NumJoysticks() || !SDL_IsGameController(slot))
            return false;
        controller = SDL_GameControllerOpen(slot);
        if (!controller)
            return false;
    }
    static const std::pair<SDL_GameControllerButton, uint16_t> buttons[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, kPadDpadUp},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPadDpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPadDpadLeft},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPadDpadRight},
        {SDL_CONTROLLER_BUTTON_START, kPadStart},          {SDL_CONTROLLER_BUTTON_BACK, kPadBack},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, kPadLeftThumb},  {SDL_CONTROLLER_BUTTON_RIGHTSTICK, kPadRightThumb},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kPadLeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kPadRightShoulder},
        {SDL_CONTROLLER_BUTTON_A, kPadA},                  {SDL_CONTROLLER_BUTTON_B, kPadB},
        {SDL_CONTROLLER_BUTTON_X, kPadX},                  {SDL_CONTROLLER_BUTTON_Y, kPadY}};
    out = RawGamepad{};
    for (const auto& [button, bit] : buttons)
        if (SDL_GameControllerGetButton(controller, button))
            out.mButtons |= bit;
    out.mThumbLX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    out.mThumbLY = FlipAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
    out.mThumbRX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTX);
    out.mThumbRY = FlipAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTY));
    out.mLeftTrigger = TriggerByte(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    out.mRightTrigger = TriggerByte(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    return true;
}

void FillGamepadState(GamepadState& state, const RawGamepad& raw, int index)
{
    state.mPrevButtons = state.mButtons;
    state.mRawLeftX = raw.mThumbLX / 32768.0f;
    state.mRawLeftY = raw.mThumbLY / 32768.0f;
    state.mRawRightX = raw.mThumbRX / 32768.0f;
    state.mRawRightY = raw.mThumbRY / 32768.0f;
    state.mLeftX = DeadZone(state.mRawLeftX);
    state.mLeftY = DeadZone(state.mRawLeftY);
    state.mRightX = DeadZone(state.mRawRightX);
    state.mRightY = DeadZone(state.mRawRightY);
    state.mLeftTrigger = raw.mLeftTrigger;
    state.mRightTrigger = raw.mRightTrigger;
    for (int bit = 0; bit < 16; ++bit)
        state.mButtons[bit] = (raw.mButtons >> bit) & 1u;
    state.mIndex = index;
}

void CountGamepads()
{
    GamepadReader read = gReader ? gReader : &ReadSdlGamepad;
    gGamepadCount = 0;
    for (int slot = 0; slot < 4; ++slot)
    {
        RawGamepad raw;
        gGamepadConnected[slot] = read(slot, raw);
        gGamepadCount += gGamepadConnected[slot] ? 1 : 0;
    }
    for (GamepadState& state : gGamepads)
        if (!state.mClaimed)
        {
            state.mClaimed = true;
            break;
        }
}

void PollGamepads()
{
    GamepadReader read = gReader ? gReader : &ReadSdlGamepad;
    for (int i = 0; i < gGamepadCount && i < 4; ++i)
    {
        RawGamepad raw;
        if (!read(i, raw))
        {
            gGamepadConnected[i] = false;
            return;
        }
        gGamepadConnected[i] = true;
        FillGamepadState(gGamepads[i], raw, i);
    }
}
