/*
 * Tests the controller code without running the engine. The first test hands FillGamepadState a
 * raw record and checks scaling, dead zone and button history. The others let a VirtualController
 * plug, press and move axes; PollGamepads then turns what those events left into gGamepads, which
 * ReadPadControls and ReadPadAim read. Slots and records are global, so the event fixture resets
 * them before and after each test.
 */
#include "Engine/Core/Gamepad.h"

#include <gtest/gtest.h>

namespace
{
TEST(GamepadTest, SticksGetADeadZoneRawSticksDoNot)
{
    RawGamepad raw;
    raw.mThumbLX = 16000;   // 0.488: inside the dead zone
    raw.mThumbLY = -32768;  // -1
    raw.mThumbRX = 16384;   // exactly 0.5: outside
    raw.mLeftTrigger = 200;
    raw.mButtons = kPadA | kPadDpadUp;
    GamepadState state;
    FillGamepadState(state, raw, 2);
    // Axes are divided by 32768: 16000 gives 0.488 and is cut to 0, while 16384 gives exactly 0.5
    // and passes, so the limit itself counts as outside. The raw value skips the cut.
    EXPECT_EQ(state.mLeftX, 0.0f);
    EXPECT_FLOAT_EQ(state.mRawLeftX, 16000 / 32768.0f);
    EXPECT_EQ(state.mLeftY, -1.0f);
    EXPECT_EQ(state.mRightX, 0.5f);
    EXPECT_EQ(state.mLeftTrigger, 200.0f);
    EXPECT_EQ(state.mButtons[0], 1);
    EXPECT_EQ(state.mButtons[12], 1);
    EXPECT_EQ(state.mButtons[13], 0);
    EXPECT_EQ(state.mIndex, 2);
    raw.mButtons = 0;
    // A second fill first moves the old buttons into mPrevButtons, so button 12 reads released now
    // and pressed before.
    FillGamepadState(state, raw, 2);
    EXPECT_EQ(state.mPrevButtons[12], 1);
    EXPECT_EQ(state.mButtons[12], 0);
}

}

#include "Engine/Core/Log.h"
#include "Support/VirtualController.h"

namespace
{
class GamepadEventTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetGamepads(); }
    void TearDown() override { ResetGamepads(); }
};

TEST_F(GamepadEventTest, PluggedControllersTakeTheLowestFreeSlotAndUnpluggingFreesIt)
{
    VirtualController first(0), second(1);
    first.Plug();
    second.Plug();
    EXPECT_EQ(GamepadSlotOfInstance(first.InstanceId()), 0);
    EXPECT_EQ(GamepadSlotOfInstance(second.InstanceId()), 1);
    EXPECT_EQ(gGamepadCount, 2);
    EXPECT_TRUE(gGamepadConnected[0] && gGamepadConnected[1]);

    // The removed event names the instance, not the device index.
    first.Press(SDL_CONTROLLER_BUTTON_A);
    PollGamepads();
    EXPECT_EQ(gGamepads[0].mButtons[12], 1);
    first.Unplug();
    EXPECT_EQ(GamepadSlotOfInstance(first.InstanceId()), -1);
    EXPECT_EQ(GamepadSlotOfInstance(second.InstanceId()), 1);
    EXPECT_FALSE(gGamepadConnected[0]);
    EXPECT_EQ(gGamepads[0].mButtons[12], 0) << "an unplugged controller holds nothing";
    EXPECT_EQ(ReadPadControls()[kPadControlJump], 0);

    VirtualController third(2);
    third.Plug();
    EXPECT_EQ(GamepadSlotOfInstance(third.InstanceId()), 0);
    // A second added event for a bound controller changes nothing.
    third.Plug();
    EXPECT_EQ(GamepadSlotOfInstance(third.InstanceId()), 0);
    EXPECT_EQ(gGamepadCount, 2);
}

TEST_F(GamepadEventTest, ButtonAndAxisEventsFillTheRecordAtTheNextPoll)
{
    VirtualController pad;
    pad.Plug();
    pad.Press(SDL_CONTROLLER_BUTTON_START);
    pad.Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up: SDL's y grows downward
    pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 20000);
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_EQ(gGamepads[0].mButtons[4], 0) << "nothing before the poll";
    PollGamepads();
    const GamepadState& state = gGamepads[0];
    EXPECT_EQ(state.mButtons[4], 1);
    EXPECT_EQ(state.mButtons[2], 1);
    // Negating -32768 would give 32768, one more than a signed 16-bit axis holds, so a full push
    // up ends at 32767.
    EXPECT_FLOAT_EQ(state.mLeftY, 32767 / 32768.0f);
    EXPECT_FLOAT_EQ(state.mRightX, 20000 / 32768.0f);
    EXPECT_EQ(state.mRightTrigger, 255.0f);
    const auto held = ReadPadControls();
    EXPECT_EQ(held[kPadControlPause], 1);
    EXPECT_EQ(held[kPadControlLeft], 1);
    EXPECT_EQ(held[kPadControlUp], 1);
    EXPECT_EQ(held[kPadControlShoot], 1);
    EXPECT_EQ(held[kPadControlRight] + held[kPadControlDown] + held[kPadControlJump], 0);
    // The aim is a direction of length 1: the stick is at 0.61, past the dead zone, and still
    // reads 1.
    EXPECT_FLOAT_EQ(ReadPadAim().x, 1.0f);

    // Events for an instance no slot holds go nowhere.
    SDL_Event stray{};
    stray.type = SDL_CONTROLLERBUTTONDOWN;
    stray.cbutton.which = 4242;
    stray.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    // True means the event was a controller event, even though no slot took it.
    EXPECT_TRUE(HandleGamepadEvent(stray));
    pad.Release(SDL_CONTROLLER_BUTTON_START);
    PollGamepads();
    EXPECT_EQ(gGamepads[0].mButtons[13], 0);
    EXPECT_EQ(gGamepads[0].mButtons[4], 0);
    EXPECT_EQ(gGamepads[0].mPrevButtons[4], 1);
}

TEST_F(GamepadEventTest, TheAimIsTheRightStickPastTheDeadZone)
{
    VirtualController pad;
    pad.Plug();
    pad.Stick(SDL_CONTROLLER_AXIS_RIGHTX, {3.0f, 4.0f});
    PollGamepads();
    // 3, 4 has length 5, so the unit direction is 0.6, 0.8; the tolerance covers rounding to
    // 16-bit axis values.
    EXPECT_NEAR(ReadPadAim().x, 0.6f, 1e-3f);
    EXPECT_NEAR(ReadPadAim().y, 0.8f, 1e-3f);
    // 8000 / 32768 is 0.24, inside the dead zone on both axes.
    pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 8000);
    pad.Axis(SDL_CONTROLLER_AXIS_RIGHTY, -8000);
    PollGamepads();
    EXPECT_EQ(ReadPadAim().x, 0.0f) << "a resting stick aims nowhere";
    EXPECT_EQ(ReadPadAim().y, 0.0f);
}

}
