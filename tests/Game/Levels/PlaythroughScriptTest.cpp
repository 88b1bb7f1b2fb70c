/*
 * Checks how playthrough script text is turned into steps, without starting a level. A line gives
 * frames, keys, mouse and buttons, with an optional fifth field for the controller, and the parsed
 * object carries both the steps and an error text. An empty mError means success. In the failures
 * parsed here the step list comes back empty, so the tests look at mError before they index
 * mSteps.
 */
#include "Support/Playthrough.h"

#include <SDL.h>
#include <gtest/gtest.h>

TEST(PlaythroughScript, ReadsHeldKeysMouseAndButtons)
{
    const PlaythroughScript script = PlaythroughScript::Parse("# walk, then shoot up right\n"
                                                              "90 D - -\n"
                                                              "\n"
                                                              "2 a+W 100.5,-20 L   # jump left, click\n"
                                                              "1 Esc+Space+Enter @300,40 LR\n");
    // Fatal, like the size check after it: a failed parse leaves mSteps empty, and the indexing
    // below would run past its end.
    ASSERT_EQ(script.mError, "");
    ASSERT_EQ(script.mSteps.size(), 3u);
    EXPECT_EQ(script.mSteps[0].mFrames, 90);
    EXPECT_EQ(script.mSteps[0].mKeys, std::vector<int>{'D'});
    EXPECT_EQ(script.mSteps[0].mMouse, PlaythroughStep::Mouse::Keep);
    EXPECT_FALSE(script.mSteps[0].mLeft || script.mSteps[0].mRight);
    EXPECT_EQ(script.mSteps[1].mLine, 4);
    // Letters are stored in upper case and in the order written, so a+W gives 'A' then 'W'.
    EXPECT_EQ(script.mSteps[1].mKeys, (std::vector<int>{'A', 'W'}));
    EXPECT_EQ(script.mSteps[1].mMouse, PlaythroughStep::Mouse::World);
    EXPECT_FLOAT_EQ(script.mSteps[1].mPoint.x, 100.5f);
    EXPECT_FLOAT_EQ(script.mSteps[1].mPoint.y, -20.0f);
    EXPECT_TRUE(script.mSteps[1].mLeft);
    EXPECT_FALSE(script.mSteps[1].mRight);
    // Esc, Space and Enter become their ASCII codes.
    EXPECT_EQ(script.mSteps[2].mKeys, (std::vector<int>{27, 32, 13}));
    EXPECT_EQ(script.mSteps[2].mMouse, PlaythroughStep::Mouse::FromPlayer);
    EXPECT_TRUE(script.mSteps[2].mLeft && script.mSteps[2].mRight);
}

struct BadLine
{
    const char* mText;
    const char* mError;
};

class PlaythroughScriptErrors : public ::testing::TestWithParam<BadLine>
{
};

TEST_P(PlaythroughScriptErrors, NameTheLineAndDropEveryStep)
{
    const PlaythroughScript script = PlaythroughScript::Parse(std::string("10 D - -\n") + GetParam().mText, "walk.play");
    EXPECT_EQ(script.mError, GetParam().mError);
    EXPECT_TRUE(script.mSteps.empty());
}

// 1e3 is refused although it could be read as 1000, and 99999999999 does not fit a 32-bit int, so
// it must be refused and not wrapped. D++W splits into D, an empty name and W, and the empty name
// is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaythroughScriptErrors,
    ::testing::Values(BadLine{"10 D -", "walk.play:2: expected \"frames keys mouse buttons\""},
                      BadLine{"10 D - - L", "walk.play:2: expected \"frames keys mouse buttons\""},
                      BadLine{"0 D - -", "walk.play:2: frame count \"0\" is not a number from 1 to 100000"},
                      BadLine{"1e3 D - -", "walk.play:2: frame count \"1e3\" is not a number from 1 to 100000"},
                      BadLine{"99999999999 D - -",
                              "walk.play:2: frame count \"99999999999\" is not a number from 1 to 100000"},
                      BadLine{"5 Shift - -", "walk.play:2: unknown key \"Shift\""},
                      BadLine{"5 D++W - -", "walk.play:2: unknown key \"\""},
                      BadLine{"5 D 10 -", "walk.play:2: mouse \"10\" is not \"x,y\", \"@dx,dy\" or \"-\""},
                      BadLine{"5 D @1,2,3 -", "walk.play:2: mouse \"@1,2,3\" is not \"x,y\", \"@dx,dy\" or \"-\""},
                      BadLine{"5 D - M", "walk.play:2: buttons \"M\" are not L, R, LR or \"-\""}));

TEST(PlaythroughScript, MissingFileIsAnError)
{
    const PlaythroughScript script = PlaythroughScript::Load("no/such/file.play");
    EXPECT_EQ(script.mError, "no/such/file.play: cannot be opened");
}

TEST(PlaythroughScript, ReadsTheControllerField)
{
    const PlaythroughScript script = PlaythroughScript::Parse("10 - - - pad:Right+South\n"
                                                              "1 - - - pad:RT+aim@2750,-30.5+StickUp\n"
                                                              "2 D - -\n"
                                                              "3 - - - pad:-\n");
    ASSERT_EQ(script.mError, "");
    ASSERT_EQ(script.mSteps.size(), 4u);
    EXPECT_TRUE(script.mSteps[0].mUsesPad);
    EXPECT_EQ(script.mSteps[0].mPadButtons,
              (std::vector<int>{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A}));
    EXPECT_TRUE(script.mSteps[1].mPadTrigger && script.mSteps[1].mPadAims);
    EXPECT_FLOAT_EQ(script.mSteps[1].mPadAimPoint.x, 2750.0f);
    EXPECT_FLOAT_EQ(script.mSteps[1].mPadAimPoint.y, -30.5f);
    // Up is +1 here, the opposite of SDL's own stick axis, where up is negative.
    EXPECT_FLOAT_EQ(script.mSteps[1].mPadStick.y, 1.0f);
    // This line has no controller field at all; the next one has the field with nothing pressed.
    EXPECT_FALSE(script.mSteps[2].mUsesPad);
    EXPECT_TRUE(script.mSteps[3].mPadButtons.empty());

    // An unknown name, an aim point without its y, and a field too many. Only the presence of an
    // error is checked, not its wording.
    for (const char* bad : {"1 - - - pad:Jump", "1 - - - pad:aim@1", "1 - - - pad:South extra"})
    {
        const PlaythroughScript broken = PlaythroughScript::Parse(bad, "pad.play");
        EXPECT_NE(broken.mError, "") << bad;
        EXPECT_TRUE(broken.mSteps.empty()) << bad;
    }
}
