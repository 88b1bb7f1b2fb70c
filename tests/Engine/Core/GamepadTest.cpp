#include "Engine/Core/Gamepad.h"

#include <gtest/gtest.h>

namespace
{
int gConnectedSlots = 0;
RawGamepad gRaw;

bool FakeReader(int slot, RawGamepad& out)
{
    if (slot >= gConnectedSlots)
        return false;
    out = gRaw;
    return true;
}

class GamepadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetGamepadReader(&FakeReader);
        gGamepads = {};
        gConnectedSlots = 0;
        gRaw = {};
    }
    void TearDown() override { SetGamepadReader(nullptr); }
};

TEST_F(GamepadTest, SticksGetADeadZoneRawSticksDoNot)
{
    RawGamepad raw;
    raw.mThumbLX = 16000;   // 0.488: inside the dead zone
    raw.mThumbLY = -32768;  // -1
    raw.mThumbRX = 16384;   // exactly 0.5: outside
    raw.mLeftTrigger = 200;
    raw.mButtons = kPadA | kPadDpadUp;
    GamepadState state;
    FillGamepadState(state, raw, 2);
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
    FillGamepadState(state, raw, 2);
    EXPECT_EQ(state.mPrevButtons[12], 1);
    EXPECT_EQ(state.mButtons[12], 0);
}

TEST_F(GamepadTest, OnlyControllersCountedAtStartUpArePolled)
{
    gConnectedSlots = 1;
    CountGamepads();
    EXPECT_EQ(gGamepadCount, 1);
    EXPECT_TRUE(gGamepads[0].mClaimed);
    EXPECT_FALSE(gGamepads[1].mClaimed);
    gConnectedSlots = 2;
    gRaw.mButtons = kPadB;
    PollGamepads();
    EXPECT_EQ(gGamepads[0].mButtons[13], 1);
    EXPECT_EQ(gGamepads[1].mButtons[13], 0);
    gConnectedSlots = 0;
    PollGamepads();
    EXPECT_FALSE(gGamepadConnected[0]);
}
}
