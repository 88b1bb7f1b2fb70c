// Gamepads: four process-wide records in the XInput layout (sticks scaled to
// -1..1 with a 0.5 dead zone, raw sticks, triggers 0..255, the 16 button bits
// of the XInput button word), filled from SDL game controllers.
//
// CountGamepads runs once at start-up; PollGamepads every frame polls only the
// slots counted then. The reader is replaceable so tests can feed raw states.
//
// Usage: CountGamepads(); ... PollGamepads(); if (gGamepads[0].mButtons[12]) ...  // A
#pragma once

#include <array>
#include <cstdint>

struct GamepadState
{
    float mLeftX = 0.0f, mLeftY = 0.0f;
    float mRightX = 0.0f, mRightY = 0.0f;
    float mRawLeftX = 0.0f, mRawLeftY = 0.0f;
    float mRawRightX = 0.0f, mRawRightY = 0.0f;
    float mLeftTrigger = 0.0f, mRightTrigger = 0.0f;
    std::array<uint16_t, 16> mButtons{};
    std::array<uint16_t, 16> mPrevButtons{};
    int32_t mIndex = 0;
    bool mClaimed = false;
};

// One controller read in XInput terms: y up, sticks -32768..32767, triggers 0..255.
struct RawGamepad
{
    uint16_t mButtons = 0;
    uint8_t mLeftTrigger = 0;
    uint8_t mRightTrigger = 0;
    int16_t mThumbLX = 0, mThumbLY = 0, mThumbRX = 0, mThumbRY = 0;
};

// XInput button bits.
constexpr uint16_t kPadDpadUp = 0x0001, kPadDpadDown = 0x0002, kPadDpadLeft = 0x0004, kPadDpadRight = 0x0008;
constexpr uint16_t kPadStart = 0x0010, kPadBack = 0x0020, kPadLeftThumb = 0x0040, kPadRightThumb = 0x0080;
constexpr uint16_t kPadLeftShoulder = 0x0100, kPadRightShoulder = 0x0200;
constexpr uint16_t kPadA = 0x1000, kPadB = 0x2000, kPadX = 0x4000, kPadY = 0x8000;

extern std::array<GamepadState, 4> gGamepads;
extern std::array<bool, 4> gGamepadConnected;
extern int gGamepadCount;

// Reads slot 0..3; false when no controller answers.
using GamepadReader = bool (*)(int slot, RawGamepad& out);
// nullptr restores the SDL reader.
void SetGamepadReader(GamepadReader reader);
bool ReadSdlGamepad(int slot, RawGamepad& out);

void CountGamepads();
void PollGamepads();
// Fills a record from one raw read (dead zone, scaling, button bits).
void FillGamepadState(GamepadState& state, const RawGamepad& raw, int index);
