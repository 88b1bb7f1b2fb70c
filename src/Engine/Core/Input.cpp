/*
 * Turns window events and pad records into per-update states in two stages. HandleSdlEvent
 * translates events for HandleMessage, which notes keys and buttons only in the raw records, while
 * the wheel, cursor and typed text are stored directly. Update then moves each raw record into its
 * visible state through AdvanceEntry, settles whether the debug UI owns a new press, and
 * broadcasts left-button changes. The queries read those results and merge in the pads through
 * kPadBindings, so the pads must be polled before Update to count in the same frame.
 */
#include "Engine/Core/Input.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Platform/VirtualKeys.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>

bool gWheelMoved = false;

namespace
{
// Each key and the pad controls that also press it.
struct PadBinding
{
    int mKey;
    PadControl mControl;
};
constexpr PadBinding kPadBindings[] = {
    {'A', kPadControlLeft}, {'D', kPadControlRight}, {'W', kPadControlUp},    {'W', kPadControlJump},
    {'S', kPadControlDown}, {13, kPadControlJump},   {27, kPadControlPause},
};

// One key or button over an update, in the 0 / 1 / 2 encoding. A press the
// events saw always shows as 2 for one update, even when it was over before
// the update; a release always shows as 0 before the next press does. A
// release and a new press between two updates of a held key merge into the
// hold (key repeat, or a script that lets go and presses on at once).
void AdvanceEntry(uint8_t& state, uint8_t& previous, RawButton& raw)
{
    // Both flags are taken and cleared first, because the branches below may set them again for
    // the next update. A tap that is over before the update gives 2, then 0; if the key went down
    // again meanwhile and stays down, the states run 2, 0, 2, 1 instead of merging into a hold.
    const bool pressed = raw.mPressed;
    const bool tapped = raw.mTapped;
    raw.mPressed = false;
    raw.mTapped = false;
    if (state == 0)
    {
        state = raw.mDown || pressed ? 2 : 0;
        raw.mTapped = state == 2 && !raw.mDown;
    }
    else if (!raw.mDown || (tapped && pressed))
    {
        state = 0;
        // Pressed again after that release: the next update shows it.
        raw.mPressed = pressed;
    }
    else
        state = 1;
    previous = state;
}

void SetRaw(RawButton& raw, bool down)
{
    // A key-repeat down while held is no new press.
    if (down && !raw.mDown)
        raw.mPressed = true;
    // A release leaves mPressed set, so a press that ends before the update still reaches
    // AdvanceEntry.
    raw.mDown = down;
}

void SpendEntries(uint8_t* states, int count)
{
    for (int i = 0; i < count; ++i)
        if (states[i] == 2)
            states[i] = 1;
}
}

int TranslateKey(int virtualKey)
{
    // Delete (46) moves to 127 because 46 is the character code of '.', which both period keys
    // use. Numpad digits share the entries of the top row: 103 becomes '0' + 7, which is '7'.
    switch (virtualKey)
    {
    case 18: return 10;
    case 46: return 127;
    case 109:
    case 189: return '-';
    case 110:
    case 190: return '.';
    default: break;
    }
    if (virtualKey >= 96 && virtualKey <= 105)
        return '0' + (virtualKey - 96);
    return virtualKey;
}

bool Input::Initialize()
{
    std::memset(mKeys, 0, sizeof(mKeys));
    std::memset(mPrevKeys, 0, sizeof(mPrevKeys));
    std::memset(mMouse, 0, sizeof(mMouse));
    std::memset(mPrevMouse, 0, sizeof(mPrevMouse));
    mWheel = 0.0f;
    mAnyKeyDown = false;
    mTypedText.clear();
    gWheelMoved = false;
    std::memset(mPad, 0, sizeof(mPad));
    std::memset(mPrevPad, 0, sizeof(mPrevPad));
    mPadAim = {0.0f, 0.0f};
    std::fill(std::begin(mRawKeys), std::end(mRawKeys), RawButton{});
    std::fill(std::begin(mRawMouse), std::end(mRawMouse), RawButton{});
    std::fill(std::begin(mKeyTaken), std::end(mKeyTaken), false);
    std::fill(std::begin(mMouseTaken), std::end(mMouseTaken), false);
    return true;
}

void Input::Update()
{
    ++mUpdateCount;
    mTypedText.clear();
    // The flag lets a wheel value last for one update: the first update after the event clears the
    // flag and keeps mWheel, the next finds the flag clear and zeroes the value.
    if (gWheelMoved)
        gWheelMoved = false;
    else
        mWheel = 0.0f;

    mAnyKeyDown = false;
    for (int i = 0; i < 256; ++i)
    {
        // The UI is asked only on the change from up to down. Its hook runs inside the loop, so it
        // sees this key's new state, but later keys, the pads and the mouse still as the previous
        // update left them.
        const bool wasUp = mKeys[i] == 0;
        AdvanceEntry(mKeys[i], mPrevKeys[i], mRawKeys[i]);
        if (mKeys[i] == 0)
            mKeyTaken[i] = false;
        else if (wasUp)
            mKeyTaken[i] = mUiTakesKeyboard && mUiTakesKeyboard(*this);
        if (mKeys[i] != 0 && !mKeyTaken[i])
            mAnyKeyDown = true;
    }

    const std::array<uint8_t, kPadControlCount> held = ReadPadControls();
    for (int control = 0; control < kPadControlCount; ++control)
    {
        // Pads have no event records, so a control is compared with its own previous state: held
        // readings of 1, 1, 0 give 2, 1, 0.
        mPad[control] = held[control] == 0 ? 0 : (mPrevPad[control] == 0 ? 2 : 1);
        mPrevPad[control] = mPad[control];
        if (mPad[control] != 0)
            mAnyKeyDown = true;
    }
    mPadAim = ReadPadAim();

    for (int button = 0; button < 3; ++button)
    {
        // Both values are sampled before they are overwritten: the release broadcast depends on
        // the button having been down and on the press having belonged to the game.
        const bool wasDown = mPrevMouse[button] != 0;
        const bool wasTaken = mMouseTaken[button];
        AdvanceEntry(mMouse[button], mPrevMouse[button], mRawMouse[button]);
        if (mMouse[button] == 0)
            mMouseTaken[button] = false;
        else if (!wasDown)
            mMouseTaken[button] = mUiTakesMouse && mUiTakesMouse(*this);
        if (button == 0 && wasDown && !wasTaken && mMouse[0] == 0)
        {
            const Vec2 p = GetMouseWorldPosition();
            MouseReleaseEvent release(p.x, p.y);
            EventDispatcher::Instance().Broadcast(&release);
        }
    }

    // The press only: a button pressed beside a menu button and dragged onto it never clicks it.
    if (mMouse[0] == 2 && !mMouseTaken[0])
    {
        const Vec2 p = GetMouseWorldPosition();
        MouseClickEvent click(p.x, p.y);
        EventDispatcher::Instance().Broadcast(&click);
    }
}

// The previous-state arrays stay as they are: Update tests them for zero at most, so a spent
// trigger still goes on to 1 or 0.
void Input::SpendTriggers()
{
    SpendEntries(mKeys, 256);
    SpendEntries(mMouse, 3);
    SpendEntries(mPad, kPadControlCount);
}

bool Input::HandleMessage(InputMessage message, int64_t argument)
{
    auto setKey = [this, argument](bool down) {
        const int index = TranslateKey(static_cast<int>(argument));
        // Codes outside the table are never down.
        if (index >= 0 && index < 256)
            SetRaw(mRawKeys[index], down);
    };
    switch (message)
    {
    case InputMessage::KeyDown:
    case InputMessage::SysKeyDown: setKey(true); return true;
    case InputMessage::KeyUp:
    case InputMessage::SysKeyUp: setKey(false); return true;
    case InputMessage::LeftDown: SetRaw(mRawMouse[0], true); return true;
    case InputMessage::LeftUp: SetRaw(mRawMouse[0], false); return true;
    case InputMessage::RightDown: SetRaw(mRawMouse[1], true); return true;
    case InputMessage::RightUp: SetRaw(mRawMouse[1], false); return true;
    case InputMessage::MiddleDown: SetRaw(mRawMouse[2], true); return true;
    case InputMessage::MiddleUp: SetRaw(mRawMouse[2], false); return true;
    case InputMessage::Wheel:
        gWheelMoved = true;
        // The cast to int16_t restores the sign: high bits of 0xFF88 are -120, which gives -1
        // notch. Another wheel message before the update replaces this value.
        mWheel = static_cast<float>(static_cast<int16_t>((argument >> 16) & 0xFFFF)) / 120.0f;
        return true;
    case InputMessage::Other: return false;
    }
    return false;
}

bool Input::HandleSdlEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        const int vk = SdlKeyToVirtualKey(event.key.keysym.sym);
        if (vk < 0)
            return true;
        const bool alt = vk == 18 || (event.key.keysym.mod & KMOD_ALT);
        const bool down = event.type == SDL_KEYDOWN;
        return HandleMessage(alt ? (down ? InputMessage::SysKeyDown : InputMessage::SysKeyUp)
                                 : (down ? InputMessage::KeyDown : InputMessage::KeyUp),
                             vk);
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        mCursor = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        switch (event.button.button)
        {
        case SDL_BUTTON_LEFT: return HandleMessage(down ? InputMessage::LeftDown : InputMessage::LeftUp, 0);
        case SDL_BUTTON_RIGHT: return HandleMessage(down ? InputMessage::RightDown : InputMessage::RightUp, 0);
        case SDL_BUTTON_MIDDLE: return HandleMessage(down ? InputMessage::MiddleDown : InputMessage::MiddleUp, 0);
        default: return false;
        }
    }
    case SDL_MOUSEWHEEL:
    {
        int notches = event.wheel.y;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            notches = -notches;
        // Going through uint16_t keeps a negative delta within 16 bits: -1 notch is -120, then
        // 0xFF88, and no sign bits spread above the high word after the shift.
        const int64_t delta = static_cast<int64_t>(static_cast<uint16_t>(static_cast<int16_t>(notches * 120)));
        return HandleMessage(InputMessage::Wheel, delta << 16);
    }
    case SDL_MOUSEMOTION:
        mCursor = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        return false;
    case SDL_TEXTINPUT:
        mTypedText += event.text.text;
        return false;
    default: return false;
    }
}

bool Input::IsPressed(int key) const
{
    if (key == -1)
        return mAnyKeyDown;
    if (key < 0 || key > 255)
        return false;
    // Upper-casing comes after the range check because toupper is undefined for values that are
    // neither an unsigned char nor EOF.
    key = std::toupper(key);
    if ((mKeys[key] == 1 || mKeys[key] == 2) && !mKeyTaken[key])
        return true;
    for (const PadBinding& binding : kPadBindings)
        if (binding.mKey == key && IsPadPressed(binding.mControl))
            return true;
    return false;
}

bool Input::IsTriggered(int key) const
{
    // For -1 a held key or pad control counts too, since mAnyKeyDown does not tell a trigger from
    // a hold.
    if (key == -1)
        return mAnyKeyDown;
    if (key < 0 || key > 255)
        return false;
    key = std::toupper(key);
    if (mKeys[key] == 2 && !mKeyTaken[key])
        return true;
    for (const PadBinding& binding : kPadBindings)
        if (binding.mKey == key && IsPadTriggered(binding.mControl))
            return true;
    return false;
}

bool Input::IsMouseTriggered(int button) const
{
    // The pad shot is tested first and ignores mMouseTaken, so a click the UI took does not block
    // it.
    if (button == 0 && IsPadTriggered(kPadControlShoot))
        return true;
    return button >= 0 && button < 3 && mMouse[button] == 2 && !mMouseTaken[button];
}

bool Input::IsPadPressed(int control) const
{
    return control >= 0 && control < kPadControlCount && mPad[control] != 0;
}

bool Input::IsPadTriggered(int control) const
{
    return control >= 0 && control < kPadControlCount && mPad[control] == 2;
}

bool Input::IsPadShotTriggered() const
{
    return IsPadTriggered(kPadControlShoot) && (mMouse[0] != 2 || mMouseTaken[0]);
}

bool Input::IsEntryTriggered(int index) const
{
    return index >= 0 && index < 256 && mKeys[index] == 2 && !mKeyTaken[index];
}

Vec2 Input::GetMouseWorldPosition() const { return mCursorToWorld ? mCursorToWorld(mCursor) : Vec2{0.0f, 0.0f}; }

Vec2 ScreenToWorld(const Vec2& c, float, float H, const CameraView& v)
{
    const Vec2 s = v.mScreenSize;
    // An empty view would divide by zero below, so the camera's position stands in.
    if (s.x == 0.0f || s.y == 0.0f)
        return v.mPosition;
    // Measured from the view's top-left corner: the offset is its lower-left one, GL's way up. Over a bar
    // the point lies outside the view, where the cursor would be if the view went on.
    const float left = v.mScreenOffset.x;
    // With H = 600, a view of 800 x 450 pixels at offset (0, 75) has its top at 600 - 75 - 450 =
    // 75. For a 16 x 9 world view centred on (0, 0), cursor (0, 75) then gives (-8, 4.5) and
    // cursor (400, 300) gives (0, 0).
    const float top = H - v.mScreenOffset.y - s.y;
    const float x = (c.x - left) * (v.mViewSize.x / s.x) + v.mPosition.x - v.mViewSize.x / 2;
    const float y = v.mPosition.y + v.mViewSize.y / 2 - (c.y - top) * (v.mViewSize.y / s.y);
    return {x, y};
}
