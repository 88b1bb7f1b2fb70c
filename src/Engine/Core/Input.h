// Input: per-frame key and mouse-button states for game code to poll, the
// cursor in world coordinates of the main camera, and the mouse click and
// release broadcasts the buttons listen to.
//
// The window's event handling records what each key and button did through
// HandleMessage while events are pumped; Update, once per frame before the
// pump, turns that into the states the frame reads (0 up, 1 held, 2
// triggered: went down since the previous update). Events never change the
// states of the frame under way, so a key pressed during the pump of frame N
// is seen as triggered in frame N+1, and a press is never lost: one that was
// over again by the update still reads as triggered (and pressed) for that
// one frame and as up from the next update on; a press that follows a
// release waits for the update after it.
//
// MouseClickEvent goes out in the update that sees the left button go down,
// MouseReleaseEvent in the one that sees it come up. When a frame runs more
// than one simulation step, SpendTriggers after the first turns every
// trigger into a hold, so a press acts once per frame.
//
// The debug UI may take a press (a click on its window, a key while it has
// the keyboard): asked once when a press first shows, it keeps the whole press
// until the release. mKeys and mMouse hold every press, the UI's too (the UI
// is fed from them); the queries, mAnyKeyDown and the mouse broadcasts leave
// out the presses it took, so they never reach the game.
//
// Key-table index: letters and digits by their upper-case character code,
// other keys by their Windows virtual-key code through TranslateKey.
//
// The gamepads drive the same queries: Update also advances the logical pad
// controls (Gamepad.h) in the keys' encoding, and IsPressed / IsTriggered
// answer for a key when the keyboard or a control bound to it says so: A, D,
// W, S by the left stick or the d-pad, W and Enter also by the south button,
// Escape by start. The right trigger or shoulder counts as a left click for
// IsMouseTriggered (game code aims it with the right stick) but sends no
// mouse events: menus are driven by focus (Game/UI/ButtonFocus.h).
//
// Usage: if (Input::Instance().IsTriggered('T')) ...;  Vec2 m = Input::Instance().GetMouseWorldPosition();
#pragma once

#include "Engine/Core/Gamepad.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Core/Vector.h"

#include <cstdint>
#include <string>

union SDL_Event;

enum class InputMessage
{
    KeyDown,
    KeyUp,
    SysKeyDown,
    SysKeyUp,
    LeftDown,
    LeftUp,
    RightDown,
    RightUp,
    MiddleDown,
    MiddleUp,
    // The argument's high 16 bits are the signed wheel delta (120 per notch).
    Wheel,
    Other,
};

extern bool gWheelMoved;

// One key or mouse button as the window's events leave it between updates.
struct RawButton
{
    bool mDown = false;
    // Went down since the last update (it may be up again by now).
    bool mPressed = false;
    // The last update showed a press that was already over.
    bool mTapped = false;
};

// Virtual-key code to key-table index.
int TranslateKey(int virtualKey);

class Input : public ISingleton<Input>
{
public:
    virtual bool Initialize();
    virtual void Update();
    virtual ~Input() = default;

    // Returns whether the message was an input message.
    bool HandleMessage(InputMessage message, int64_t argument);
    // Turns an SDL event into HandleMessage calls; tracks the cursor.
    bool HandleSdlEvent(const SDL_Event& event);

    // Triggered becomes held, for the later simulation steps of a frame.
    void SpendTriggers();

    // Whether the debug UI takes a new press; null: the game gets every press.
    using PressClaim = bool (*)(const Input& input);
    PressClaim mUiTakesMouse = nullptr;
    PressClaim mUiTakesKeyboard = nullptr;
    // Client pixels to world units: the cameras' conversion, which the graphics
    // side connects at start-up (LevelCameras.h); null: the origin.
    Vec2 (*mCursorToWorld)(const Vec2& cursor) = nullptr;
    bool IsKeyTaken(int index) const { return index >= 0 && index < 256 && mKeyTaken[index]; }
    bool IsMouseTaken(int button) const { return button >= 0 && button < 3 && mMouseTaken[button]; }

    bool IsPressed(int key) const;
    bool IsTriggered(int key) const;
    bool IsMouseTriggered(int button) const;
    // One pad control (PadControl) alone, whatever the keyboard does.
    bool IsPadPressed(int control) const;
    bool IsPadTriggered(int control) const;
    // The left click came from a pad this frame, not from the mouse.
    bool IsPadShotTriggered() const;
    // A key-table entry as it is, without upper-casing: F1..F12 sit at 112..123,
    // where IsTriggered would read lower-case letters as upper-case ones.
    bool IsEntryTriggered(int index) const;
    Vec2 GetMouseWorldPosition() const;

    uint8_t mKeys[256] = {};
    uint8_t mPrevKeys[256] = {};
    uint8_t mMouse[3] = {};
    uint8_t mPrevMouse[3] = {};
    float mWheel = 0.0f;
    bool mAnyKeyDown = false;
    // The cursor in client pixels, y down.
    Vec2 mCursor{0.0f, 0.0f};
    uint8_t mPad[kPadControlCount] = {};
    uint8_t mPrevPad[kPadControlCount] = {};
    // The right stick's direction at the last update, y up; (0, 0) at rest.
    Vec2 mPadAim{0.0f, 0.0f};
    // Updates so far, for code that must act once per update.
    uint64_t mUpdateCount = 0;
    // Text typed since the last update (UTF-8), for the debug UI's text fields.
    std::string mTypedText;
    // What the events said, kept apart from the states the frame reads.
    RawButton mRawKeys[256];
    RawButton mRawMouse[3];
    // Presses the debug UI took, until their release.
    bool mKeyTaken[256] = {};
    bool mMouseTaken[3] = {};

private:
    friend class ISingleton<Input>;
    Input() = default;
};

// The cursor conversion on its own: client pixels to world units for a camera.
// The screen size and offset are the view's rectangle in the window (its
// lower-left corner, Letterbox.h); the client height places its top edge.
struct CameraView
{
    Vec2 mScreenSize;
    Vec2 mScreenOffset;
    Vec2 mPosition;
    Vec2 mViewSize;
};
Vec2 ScreenToWorld(const Vec2& cursor, float clientWidth, float clientHeight, const CameraView& view);
