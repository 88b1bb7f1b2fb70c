// Gamepads: four process-wide records in the XInput layout (sticks scaled to
// -1..1 with a 0.5 dead zone, raw sticks, triggers 0..255, the 16 button bits
// of the XInput button word), filled from SDL game controllers.
//
// A slot belongs to one controller, known by its SDL instance id: a plugged
// controller (device-added event, or present at start-up for CountGamepads)
// takes the lowest free slot; an unplugged one frees its slot and leaves its
// record at rest, so nothing stays held. Joysticks SDL has no controller
// mapping for take no slot. PollGamepads reads every bound slot on its own,
// so one controller going never silences another. A slot bound by an event
// without an SDL controller behind it (a synthetic event, see the opener)
// reads the state its events built.
//
// ReadPadControls turns the polled records into the few logical controls the
// game binds to its keys and the left click (see Input).
//
// Usage: CountGamepads(); ... PollGamepads(); if (gGamepads[0].mButtons[12]) ...  // A
#pragma once

#include "Engine/Core/Vector.h"

#include <array>
#include <cstdint>
#include <string>

union SDL_Event;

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
// Controllers bound to slots now.
extern int gGamepadCount;

void CountGamepads();
void PollGamepads();
// Fills a record from one raw read (dead zone, scaling, button bits).
void FillGamepadState(GamepadState& state, const RawGamepad& raw, int index);

inline const std::string kGamepadMappingsFile = "Data/gamecontrollerdb.txt";
// Mappings in SDL's text format, added once the controller subsystem runs, and
// only for controllers SDL has no mapping for: its own built-in ones and the
// player's (SDL_GAMECONTROLLERCONFIG, SDL_GAMECONTROLLERCONFIG_FILE, read by
// SDL as it starts) win. A missing or unreadable file is a log line; returns
// the number added.
int LoadGamepadMappings(const std::string& path);

// Opens the controller at an SDL device index; its instance id, or -1.
using GamepadOpener = int (*)(int deviceIndex);
// nullptr restores the SDL opener.
void SetGamepadOpener(GamepadOpener opener);
// Device added (carries a device index), device removed (an instance id),
// buttons and axes. Returns whether the event was a controller event.
bool HandleGamepadEvent(const SDL_Event& event);
// The slot an instance id is bound to, or -1.
int GamepadSlotOfInstance(int instanceId);
// Closes every controller and clears every slot and record (tests, shutdown).
void ResetGamepads();

// What the polled controllers ask for, whichever of them asks.
enum PadControl
{
    kPadControlLeft,   // left stick or d-pad
    kPadControlRight,
    kPadControlUp,
    kPadControlDown,
    kPadControlJump,   // south button
    kPadControlPause,  // start
    kPadControlShoot,  // right trigger or right shoulder
    kPadControlCount
};
// A trigger counts as pulled from this byte value on.
constexpr float kPadTriggerThreshold = 30.0f;

// 1 for each control held on a record polled this frame, else 0.
std::array<uint8_t, kPadControlCount> ReadPadControls();
// The right stick of the first polled record that is pushed past the dead
// zone, as a unit vector with y up; (0, 0) when every right stick rests.
Vec2 ReadPadAim();
