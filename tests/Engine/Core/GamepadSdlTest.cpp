// Controllers through SDL's real path: virtual joysticks that SDL itself
// announces, polls and removes, and the mapping file beside SDL's own mappings.
#include "Engine/Core/Gamepad.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Support/EngineFixture.h"
#include "Support/SdlVirtualPad.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
using Kind = SdlVirtualPad::Kind;

// Runs the engine on top of a real SDL controller subsystem. A test plugs virtual pads, lets
// Settle carry their events through the frame loop, then reads the slot table, the pad records and
// the keys Input derives from them.
class GamepadSdlTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // A fatal failure in SetUp keeps gtest from running the test body, so no test plugs a pad
        // into a subsystem that did not start.
        ASSERT_TRUE(mSdl.mStarted) << SDL_GetError();
        Input::Instance().Initialize();
    }
    // One frame pumps SDL's events, the next polls what they bound.
    void Settle() { RunFrames(2); }
    static bool Held(int key) { return Input::Instance().IsPressed(key); }

    // As a member it is built before SetUp runs, which is why SetUp can already test mStarted, and
    // it is destroyed after TearDown.
    SdlControllers mSdl;
};

struct StartOrderCase
{
    const char* mName;
    bool mStickFirst;
    bool mPluggedBeforeStart;
};

class GamepadStartOrderTest : public GamepadSdlTest, public ::testing::WithParamInterface<StartOrderCase>
{
};

TEST_P(GamepadStartOrderTest, TheControllerPlaysInSlotZeroAndThePlainJoystickTakesNoSlot)
{
    const StartOrderCase& order = GetParam();
    SdlVirtualPad stick(Kind::PlainJoystick), pad;
    // ASSERT_TRUE returns from the function it stands in, so here it leaves the lambda alone and
    // the test goes on after the failure.
    auto plugBoth = [&] {
        SdlVirtualPad* first = order.mStickFirst ? &stick : &pad;
        SdlVirtualPad* second = order.mStickFirst ? &pad : &stick;
        ASSERT_TRUE(first->Plug()) << SDL_GetError();
        ASSERT_TRUE(second->Plug()) << SDL_GetError();
    };
    // Devices present before the start must be found by the start-up count; those plugged
    // afterwards are announced by added events.
    if (order.mPluggedBeforeStart)
        plugBoth();
    StartHeadless();
    if (order.mPluggedBeforeStart)
        EXPECT_EQ(GamepadSlotOfInstance(pad.InstanceId()), 0) << "counted at start-up";
    else
        plugBoth();
    Settle();
    EXPECT_EQ(GamepadSlotOfInstance(pad.InstanceId()), 0);
    EXPECT_EQ(GamepadSlotOfInstance(stick.InstanceId()), -1);
    EXPECT_EQ(gGamepadCount, 1) << "the start-up count and the added event bind it once";
    EXPECT_TRUE(gGamepadConnected[0]);
    EXPECT_FALSE(gGamepadConnected[1]);

    pad.Press(SDL_CONTROLLER_BUTTON_A);
    Settle();
    EXPECT_EQ(gGamepads[0].mButtons[12], 1);
    EXPECT_TRUE(Held('W'));
}

// The two flags give four cases; the last argument builds test names from mName, so these names
// may hold letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(, GamepadStartOrderTest,
                         ::testing::Values(StartOrderCase{"StickThenPadAtStart", true, true},
                                           StartOrderCase{"PadThenStickAtStart", false, true},
                                           StartOrderCase{"StickThenPadWhilePlaying", true, false},
                                           StartOrderCase{"PadThenStickWhilePlaying", false, false}),
                         [](const auto& info) { return std::string(info.param.mName); });

TEST_F(GamepadSdlTest, UnpluggingTheFirstOfTwoPadsLeavesTheSecondPlayingInItsSlot)
{
    StartHeadless();
    SdlVirtualPad first(Kind::Controller, 1), second(Kind::Controller, 2);
    ASSERT_TRUE(first.Plug() && second.Plug()) << SDL_GetError();
    Settle();
    ASSERT_EQ(GamepadSlotOfInstance(first.InstanceId()), 0);
    ASSERT_EQ(GamepadSlotOfInstance(second.InstanceId()), 1);

    // Each pad fills its own record.
    first.Press(SDL_CONTROLLER_BUTTON_A);
    second.Press(SDL_CONTROLLER_BUTTON_START);
    second.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Settle();
    EXPECT_EQ(gGamepads[0].mButtons[12], 1);
    EXPECT_EQ(gGamepads[0].mButtons[4], 0);
    EXPECT_EQ(gGamepads[0].mRightTrigger, 0.0f) << "a trigger at rest reads 0";
    EXPECT_EQ(gGamepads[1].mButtons[4], 1);
    EXPECT_EQ(gGamepads[1].mButtons[12], 0);
    EXPECT_EQ(gGamepads[1].mRightTrigger, 255.0f);
    EXPECT_EQ(gGamepads[1].mIndex, 1);
    EXPECT_TRUE(Held('W') && Held(27));

    first.Unplug();
    Settle();
    // Slots do not close up after a removal: the second pad keeps its slot and with it the key it
    // holds.
    EXPECT_EQ(GamepadSlotOfInstance(second.InstanceId()), 1);
    EXPECT_FALSE(gGamepadConnected[0]);
    EXPECT_TRUE(gGamepadConnected[1]);
    EXPECT_FALSE(Held('W'));
    EXPECT_TRUE(Held(27)) << "the second pad still holds start";
    EXPECT_EQ(gGamepadCount, 1);

    // A pad plugged now takes the free first slot; the second stays where it is.
    SdlVirtualPad third(Kind::Controller, 3);
    ASSERT_TRUE(third.Plug()) << SDL_GetError();
    // Pressed before a frame has bound the pad, so two settles leave time for the binding and then
    // for the held button to reach the record.
    third.Press(SDL_CONTROLLER_BUTTON_A);
    Settle();
    Settle();
    EXPECT_EQ(GamepadSlotOfInstance(third.InstanceId()), 0);
    EXPECT_EQ(GamepadSlotOfInstance(second.InstanceId()), 1);
    EXPECT_EQ(gGamepads[0].mButtons[12], 1);
    EXPECT_TRUE(Held('W') && Held(27));
}

TEST_F(GamepadSdlTest, UnpluggingWhileAButtonIsHeldReleasesIt)
{
    StartHeadless();
    SdlVirtualPad pad;
    ASSERT_TRUE(pad.Plug()) << SDL_GetError();
    Settle();
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    Settle();
    // Both keys must really be down first, otherwise the checks after Unplug would pass without a
    // release.
    ASSERT_TRUE(Held('W') && Held('A'));

    pad.Unplug();
    Settle();
    EXPECT_FALSE(Held('W'));
    EXPECT_FALSE(Held('A'));
    EXPECT_FALSE(gGamepadConnected[0]);
    EXPECT_EQ(gGamepads[0].mButtons[12], 0);
    EXPECT_EQ(gGamepads[0].mLeftX, 0.0f);
    EXPECT_TRUE(gGamepads[0].mClaimed) << "the claim stays with the slot";
}

// A GUID SDL has no mapping for, and one it has (the Xbox 360 wireless
// receiver, whose d-pad SDL maps to buttons).
const std::string kUnknownGuid = "03000000577100004200000000000000";
const std::string kReceiverGuid = "030000005e0400001907000000010000";

// Gives the mapping SDL holds for a GUID, or an empty string when SDL returns null. SDL allocates
// the text, so it is copied and then given back with SDL_free.
std::string MappingFor(const std::string& guid)
{
    char* text = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid.c_str()));
    const std::string mapping = text ? text : "";
    SDL_free(text);
    return mapping;
}

// Writes a mapping file and returns its path. Of its entries one names a GUID SDL already maps and
// ends in a carriage return, one is new, and one is for another platform, so a load into a plain
// SDL adds exactly 1.
std::string OurMappings()
{
    return WriteTempFile("mappings.txt",
                         "# ours\n" + kReceiverGuid +
                             ",Our Receiver,a:b0,b:b1,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,"
                             "platform:Linux,\r\n" +
                             kUnknownGuid + ",Our Pad,a:b0,b:b1,x:b2,y:b3,start:b7,platform:Linux,\n" +
                             "03000000577100004300000000000000,Elsewhere Pad,a:b0,platform:Windows,\n") +
           "/mappings.txt";
}

TEST(GamepadMappingsTest, TheFileOnlyAddsMappingsSdlLacks)
{
    SdlControllers sdl;
    ASSERT_TRUE(sdl.mStarted) << SDL_GetError();
    // Run from the source folder, where Data/ is: every pad it could name SDL maps itself.
    EXPECT_EQ(LoadGamepadMappings(kGamepadMappingsFile), 0);
    // Taken before the load to compare with afterwards. SDL's mapping has dpup on button 13 while
    // the file puts it on hat 0, so an overwrite would show.
    const std::string receiver = MappingFor(kReceiverGuid);
    EXPECT_NE(receiver.find("dpup:b13"), std::string::npos) << receiver;

    EXPECT_EQ(LoadGamepadMappings(OurMappings()), 1);
    EXPECT_NE(MappingFor(kUnknownGuid).find("Our Pad"), std::string::npos) << MappingFor(kUnknownGuid);
    EXPECT_EQ(MappingFor(kReceiverGuid), receiver) << "SDL's built-in mapping stays";
    EXPECT_EQ(MappingFor("03000000577100004300000000000000"), "") << "another platform's line";

    // Empties the log so that the file name found in it can come from the failed load alone.
    ClearLog();
    EXPECT_EQ(LoadGamepadMappings("Data/no-such-mappings.txt"), 0);
    EXPECT_NE(GetLogText().find("Data/no-such-mappings.txt"), std::string::npos) << GetLogText();
}

struct PlayerMappingCase
{
    const char* mName;
    bool mFromFile;
};

class PlayerMappingTest : public ::testing::TestWithParam<PlayerMappingCase>
{
};

TEST_P(PlayerMappingTest, ThePlayersMappingWinsOverTheFile)
{
    // The a button is b5 here and b0 in the file, which tells the two mappings apart.
    const std::string player = kUnknownGuid + ",Player Pad,a:b5,b:b6,platform:Linux,";
    const char* variable = GetParam().mFromFile ? "SDL_GAMECONTROLLERCONFIG_FILE" : "SDL_GAMECONTROLLERCONFIG";
    const std::string value =
        GetParam().mFromFile ? WriteTempFile("player.txt", player + "\n") + "/player.txt" : player;
    // SDL reads these variables when the controller subsystem starts, so the value must be in
    // place before SdlControllers is built.
    ASSERT_EQ(setenv(variable, value.c_str(), 1), 0);
    {
        SdlControllers sdl;
        ASSERT_TRUE(sdl.mStarted) << SDL_GetError();
        EXPECT_EQ(LoadGamepadMappings(OurMappings()), 0);
        const std::string mapping = MappingFor(kUnknownGuid);
        EXPECT_NE(mapping.find("Player Pad"), std::string::npos) << mapping;
        EXPECT_NE(mapping.find("a:b5"), std::string::npos) << mapping;
    }
    // The environment belongs to the whole process, and a leftover value would change the mappings
    // in later tests.
    unsetenv(variable);
}

INSTANTIATE_TEST_SUITE_P(, PlayerMappingTest,
                         ::testing::Values(PlayerMappingCase{"Variable", false}, PlayerMappingCase{"File", true}),
                         [](const auto& info) { return std::string(info.param.mName); });
}
