/*
 * Binds up to four controllers to slots and turns their state into the records the game reads.
 * CountGamepads and device-added events bind a slot; PollGamepads then refreshes each bound slot's
 * record, either from SDL directly or, when the slot has no SDL handle, from the state its events
 * built up. ReadPadControls and ReadPadAim look at the records alone, so they show the state of
 * the last poll, not events handled since. gSlots, gGamepads and gGamepadConnected share the same
 * slot index and must be changed together.
 */
#include "Engine/Core/Gamepad.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/ContentFile.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>

std::array<GamepadState, 4> gGamepads;
std::array<bool, 4> gGamepadConnected{};
int gGamepadCount = 0;

namespace
{
// Null selects OpenSdlGamepad.
GamepadOpener gOpener = nullptr;

// One binding. A non-null mController is a reference this slot holds and FreeSlot closes.
struct GamepadSlot
{
    // Null for a slot bound by a synthetic event.
    SDL_GameController* mController = nullptr;
    // Negative marks the slot as free; BindSlot and GamepadSlotOfInstance rely on it.
    int mInstance = -1;
    // The state this slot's controller events built.
    RawGamepad mEvents;
};
std::array<GamepadSlot, 4> gSlots{};

// Used for both button events and direct polling, so the two ways of reading a pad yield the same
// bits.
const std::pair<SDL_GameControllerButton, uint16_t> kButtonBits[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kPadDpadUp},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPadDpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPadDpadLeft},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPadDpadRight},
    {SDL_CONTROLLER_BUTTON_START, kPadStart},          {SDL_CONTROLLER_BUTTON_BACK, kPadBack},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, kPadLeftThumb},  {SDL_CONTROLLER_BUTTON_RIGHTSTICK, kPadRightThumb},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kPadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kPadRightShoulder},
    {SDL_CONTROLLER_BUTTON_A, kPadA},                  {SDL_CONTROLLER_BUTTON_B, kPadB},
    {SDL_CONTROLLER_BUTTON_X, kPadX},                  {SDL_CONTROLLER_BUTTON_Y, kPadY}};

// Values are cut, not rescaled: 0.49 becomes 0, while 0.5 stays 0.5. ReadPadControls counts on
// exactly 0.5 getting through.
float DeadZone(float value) { return value > -0.5f && value < 0.5f ? 0.0f : value; }

int16_t FlipAxis(int16_t value)
{
    // SDL's y grows downward; XInput's upward. -(-32768) saturates.
    return static_cast<int16_t>(std::min(32767, -static_cast<int>(value)));
}

// Scales 0..32767 to 0..255, rounding down: 16384 gives 127. Negative input gives 0. The product
// is computed as int, so it cannot overflow 16 bits.
uint8_t TriggerByte(int16_t value) { return static_cast<uint8_t>(std::clamp(value, int16_t(0), int16_t(32767)) * 255 / 32767); }

// Returns the instance id, which stays with the controller while it is connected, unlike the
// device index. The opened reference is not returned; BindSlot finds the handle again through
// ControllerOf and becomes responsible for closing it.
int OpenSdlGamepad(int deviceIndex)
{
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) || !SDL_IsGameController(deviceIndex))
        return -1;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    return controller ? SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) : -1;
}

// Null when SDL has no open controller with this id, as may happen with an id from a custom
// opener. Such a slot is then fed by events.
SDL_GameController* ControllerOf(int instance)
{
    return SDL_WasInit(SDL_INIT_GAMECONTROLLER) ? SDL_GameControllerFromInstanceID(instance) : nullptr;
}

void FreeSlot(int slot)
{
    GamepadSlot& bound = gSlots[slot];
    // The count drops just for a bound slot, so ResetGamepads can run this on empty slots without
    // spoiling it.
    if (bound.mInstance >= 0)
        gGamepadCount = std::max(gGamepadCount - 1, 0);
    if (bound.mController)
        SDL_GameControllerClose(bound.mController);
    bound = GamepadSlot{};
    // At rest, so no control stays held; the claim stays with the slot.
    const bool claimed = gGamepads[slot].mClaimed;
    gGamepads[slot] = GamepadState{};
    gGamepads[slot].mClaimed = claimed;
    gGamepads[slot].mIndex = slot;
    gGamepadConnected[slot] = false;
}

// Opens the device and gives it the lowest free slot, so a slot freed by unplugging is the first
// to be reused if those before it are taken. Each path that does not bind must close the reference
// the open took, or the controller would stay open.
void BindSlot(int deviceIndex)
{
    const int instance = (gOpener ? gOpener : &OpenSdlGamepad)(deviceIndex);
    if (instance < 0)
        return;
    SDL_GameController* controller = ControllerOf(instance);
    if (GamepadSlotOfInstance(instance) >= 0)
    {
        // Already bound at start-up: the open above took a second reference.
        if (controller)
            SDL_GameControllerClose(controller);
        return;
    }
    for (int slot = 0; slot < 4; ++slot)
        if (gSlots[slot].mInstance < 0)
        {
            gSlots[slot].mController = controller;
            gSlots[slot].mInstance = instance;
            gSlots[slot].mEvents = RawGamepad{};
            gGamepadConnected[slot] = true;
            ++gGamepadCount;
            return;
        }
    // Four controllers are playing already.
    if (controller)
        SDL_GameControllerClose(controller);
}

// Applies the same conversions as ReadSlot, so a record does not depend on whether it came from
// events or from polling.
void SetAxis(RawGamepad& raw, int axis, int16_t value)
{
    switch (axis)
    {
    case SDL_CONTROLLER_AXIS_LEFTX: raw.mThumbLX = value; break;
    case SDL_CONTROLLER_AXIS_LEFTY: raw.mThumbLY = FlipAxis(value); break;
    case SDL_CONTROLLER_AXIS_RIGHTX: raw.mThumbRX = value; break;
    case SDL_CONTROLLER_AXIS_RIGHTY: raw.mThumbRY = FlipAxis(value); break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: raw.mLeftTrigger = TriggerByte(value); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: raw.mRightTrigger = TriggerByte(value); break;
    default: break;
    }
}

void SetButton(RawGamepad& raw, int button, bool down)
{
    // A button without an entry in the table changes nothing.
    for (const auto& [sdlButton, bit] : kButtonBits)
        if (sdlButton == button)
            raw.mButtons = down ? (raw.mButtons | bit) : (raw.mButtons & ~bit);
}
}

// Adds the mappings SDL does not have yet and returns how many were new. A file that cannot be
// read is logged and counts as 0.
int LoadGamepadMappings(const std::string& path)
{
    // A mapping database is well under a megabyte; read it here so a FIFO or a huge file is refused.
    std::string text, why;
    if (!ReadContentFile(path, text, &why, 16u << 20))
    {
        LogMessage("No controller mappings from " + why);
        return 0;
    }

    const std::string platform = std::string("platform:") + SDL_GetPlatform();
    int added = 0, known = 0;
    size_t begin = 0;
    while (begin < text.size())
    {
        size_t end = text.find('\n', begin);
        // The last line may lack a newline; begin then lands past the end and the loop stops.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(begin, end - begin);
        begin = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The GUID is the text before the first comma, so a line without a comma cannot be a
        // mapping.
        const size_t comma = line.find(',');
        if (line.empty() || line[0] == '#' || comma == std::string::npos)
            continue;
        // Lines for other platforms are SDL's to skip too.
        if (line.find("platform:") != std::string::npos && line.find(platform) == std::string::npos)
            continue;
        // SDL's own mapping, or the player's from SDL_GAMECONTROLLERCONFIG(_FILE), stays.
        const SDL_JoystickGUID guid = SDL_JoystickGetGUIDFromString(line.substr(0, comma).c_str());
        if (char* existing = SDL_GameControllerMappingForGUID(guid))
        {
            // SDL allocates the returned string for the caller. A repeated GUID also ends up here
            // once an earlier line has added it, so the first line in the file wins.
            SDL_free(existing);
            ++known;
            continue;
        }
        // SDL returns 1 for a new mapping, 0 for an updated one and -1 for an error.
        if (SDL_GameControllerAddMapping(line.c_str()) > 0)
            ++added;
    }
    LogMessage(std::to_string(added) + " controller mappings from " + path + " (" + std::to_string(known) +
               " known to SDL already)");
    return added;
}

void SetGamepadOpener(GamepadOpener opener) { gOpener = opener; }

int GamepadSlotOfInstance(int instanceId)
{
    // The sign check matters: free slots hold -1, so looking up -1 would otherwise find one of
    // them.
    for (int slot = 0; slot < 4; ++slot)
        if (instanceId >= 0 && gSlots[slot].mInstance == instanceId)
            return slot;
    return -1;
}

void ResetGamepads()
{
    for (int slot = 0; slot < 4; ++slot)
        FreeSlot(slot);
    // FreeSlot keeps the claims; this clears them as well. The opener stays installed.
    gGamepads = {};
    gGamepadCount = 0;
}

// Returns whether the event is of a controller type handled here, even if no slot is bound to its
// instance; such input is dropped.
bool HandleGamepadEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    // For an added event, which is a device index; for the other controller events it is an
    // instance id.
    case SDL_CONTROLLERDEVICEADDED: BindSlot(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        for (int slot = 0; slot < 4; ++slot)
            if (gSlots[slot].mInstance == event.cdevice.which)
                FreeSlot(slot);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const int slot = GamepadSlotOfInstance(event.cbutton.which); slot >= 0)
            SetButton(gSlots[slot].mEvents, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (const int slot = GamepadSlotOfInstance(event.caxis.which); slot >= 0)
            SetAxis(gSlots[slot].mEvents, event.caxis.axis, event.caxis.value);
        return true;
    default: return false;
    }
}

namespace
{
// The state of the controller bound to a slot; false once it is gone.
bool ReadSlot(GamepadSlot& bound, RawGamepad& out)
{
    if (bound.mInstance < 0)
        return false;
    SDL_GameController* controller = bound.mController;
    if (!controller)
    {
        // Without a handle there is nothing to ask, so the last event state holds until a removal
        // event or a reset frees the slot.
        out = bound.mEvents;
        return true;
    }
    if (!SDL_GameControllerGetAttached(controller))
        return false;
    // Rebuilt from zero on each poll, so a released button does not linger.
    out = RawGamepad{};
    for (const auto& [button, bit] : kButtonBits)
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
}

void FillGamepadState(GamepadState& state, const RawGamepad& raw, int index)
{
    // Must come before mButtons is overwritten below, or the previous and current states would
    // always be equal and no press could be detected.
    state.mPrevButtons = state.mButtons;
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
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
    // Bit n of the mask goes to mButtons[n], the layout ReadPadControls depends on.
    for (int bit = 0; bit < 16; ++bit)
        state.mButtons[bit] = (raw.mButtons >> bit) & 1u;
    state.mIndex = index;
}

void CountGamepads()
{
    // SDL also queues an added event for each of these; binding is idempotent.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        for (int device = 0; device < SDL_NumJoysticks(); ++device)
            BindSlot(device);
    // Each call claims one more record, the first still unclaimed, whether or not a controller is
    // bound to it.
    for (GamepadState& state : gGamepads)
        if (!state.mClaimed)
        {
            state.mClaimed = true;
            break;
        }
}

void PollGamepads()
{
    // Each slot on its own: a slot that fails never hides the ones after it.
    for (int slot = 0; slot < 4; ++slot)
    {
        RawGamepad raw;
        if (!ReadSlot(gSlots[slot], raw))
        {
            // A bound slot that cannot be read has lost its controller and is released, which
            // frees it for the next one. A slot that was already empty keeps its record untouched.
            if (gSlots[slot].mInstance >= 0)
                FreeSlot(slot);
            gGamepadConnected[slot] = false;
            continue;
        }
        gGamepadConnected[slot] = true;
        FillGamepadState(gGamepads[slot], raw, slot);
    }
}

namespace
{
// Visits connected slots in ascending order; ReadPadAim relies on this to prefer the lowest slot.
template <typename Visit>
void ForEachPolledRecord(Visit visit)
{
    for (int slot = 0; slot < 4; ++slot)
        if (gGamepadConnected[slot])
            visit(gGamepads[slot]);
}
}

// Merges the pads: a control is held if at least one connected pad holds it. Opposite directions
// can both be set, for instance by two pads.
std::array<uint8_t, kPadControlCount> ReadPadControls()
{
    std::array<uint8_t, kPadControlCount> held{};
    ForEachPolledRecord([&held](const GamepadState& pad) {
        // Turns a one-bit mask into its index: a mask with just bit 12 set reads mButtons[12].
        auto bit = [&pad](uint16_t mask) { return pad.mButtons[std::countr_zero(mask)] != 0; };
        auto hold = [&held](PadControl control, bool on) {
            if (on)
                held[control] = 1;
        };
        hold(kPadControlLeft, pad.mLeftX <= -0.5f || bit(kPadDpadLeft));
        hold(kPadControlRight, pad.mLeftX >= 0.5f || bit(kPadDpadRight));
        hold(kPadControlUp, pad.mLeftY >= 0.5f || bit(kPadDpadUp));
        hold(kPadControlDown, pad.mLeftY <= -0.5f || bit(kPadDpadDown));
        hold(kPadControlJump, bit(kPadA));
        hold(kPadControlPause, bit(kPadStart));
        hold(kPadControlShoot, pad.mRightTrigger >= kPadTriggerThreshold || bit(kPadRightShoulder));
    });
    return held;
}

// Returns a unit vector from the first pad whose right stick is outside the dead zone on at least
// one axis, or (0, 0) if there is none; positive y is up.
Vec2 ReadPadAim()
{
    Vec2 aim{0.0f, 0.0f};
    bool found = false;
    ForEachPolledRecord([&](const GamepadState& pad) {
        if (found || (pad.mRightX == 0.0f && pad.mRightY == 0.0f))
            return;
        // The raw axes keep the direction exact. A stick at (0.8, 0.3) is (0.8, 0) after the dead
        // zone, which would snap the aim to horizontal; the raw values give about (0.94, 0.35).
        const float length = std::sqrt(pad.mRawRightX * pad.mRawRightX + pad.mRawRightY * pad.mRawRightY);
        if (length <= 0.0f)
            return;
        aim = {pad.mRawRightX / length, pad.mRawRightY / length};
        found = true;
    });
    return aim;
}
