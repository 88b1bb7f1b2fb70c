// The tutorial's first section played with a controller alone: synthetic
// controller events through the window's event handling, no key and no mouse.
#include "Engine/Core/Gamepad.h"
#include "Engine/Core/Input.h"
#include "Support/Playthrough.h"

#include <gtest/gtest.h>

#include <algorithm>

class TutorialPadPlaythroughTest : public PlaythroughFixture
{
};

TEST_F(TutorialPadPlaythroughTest, AControllerAloneGetsThroughTheFirstSection)
{
    const PlaythroughReport report = PlayLevel("Tutorial.level", "tutorial-pad.play");
    ASSERT_EQ(report.mError, "");
    EXPECT_FALSE(report.mLevelChangeRequested) << report.Trace();
    // Walk, tongue, jump and lever pages, each turned with South.
    EXPECT_EQ(report.mDialogues, 4) << report.Trace();
    EXPECT_EQ(report.mCollected, 2) << "both flies on the way, shot along the right stick\n" << report.Trace();
    EXPECT_EQ(report.mCheckpoints, 1) << "the lever opened the door\n" << report.Trace();
    EXPECT_EQ(report.mDeaths, 0);
    for (const char* state : {"MoveRight_State", "MoveLeft_State", "Elevating_Jump_State"})
        EXPECT_TRUE(std::find(mVisited.begin(), mVisited.end(), state) != mVisited.end()) << state << "\n"
                                                                                           << report.Trace();
    // Nothing of the keyboard or the mouse was used.
    const Input& input = Input::Instance();
    EXPECT_TRUE(std::all_of(std::begin(input.mKeys), std::end(input.mKeys), [](uint8_t k) { return k == 0; }));
    // Unplugged at the end of the run: its slot is free and its record at rest.
    EXPECT_FALSE(gGamepadConnected[0]);
    EXPECT_EQ(gGamepads[0].mButtons[12], 0);
}
