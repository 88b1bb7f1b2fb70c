#include "Support/Playthrough.h"

#include <gtest/gtest.h>

#include <algorithm>

class TutorialPlaythroughTest : public PlaythroughFixture
{
protected:
    bool Visited(const std::string& state) const
    {
        return std::find(mVisited.begin(), mVisited.end(), state) != mVisited.end();
    }
};

TEST_F(TutorialPlaythroughTest, RecordedRunReachesTheMeadowWithEveryFly)
{
    const PlaythroughReport report = PlayLevel("Tutorial.level", "tutorial.play");
    ASSERT_EQ(report.mError, "");
    EXPECT_TRUE(report.mLevelChangeRequested) << report.Trace();
    EXPECT_EQ(report.mNextLevel, "Meadow.level");
    EXPECT_EQ(report.mLevelTotal, 5);
    EXPECT_EQ(report.mCollected, 5) << report.Trace();
    EXPECT_EQ(report.mHudCount, 5);
    EXPECT_EQ(report.mCheckpoints, 1);
    EXPECT_EQ(report.mDeaths, 0);
    // Every page: walk, tongue, jump, lever, climb, ceiling, pause.
    EXPECT_EQ(report.mDialogues, 7) << report.Trace();
    EXPECT_EQ(report.mPauses, 1);
    EXPECT_EQ(PlayCount("MUSIC LEVEL1.wav"), 1);
    // The way through asks for every move the pages teach.
    for (const char* state : {"MoveRight_State", "MoveLeft_State", "Elevating_Jump_State", "Falling_Jump_State",
                              "VerticalClimb_State", "HorizontalClimb_State", "AnticipationLeave_HorizontalClimb_State",
                              "ZClimb_State"})
        EXPECT_TRUE(Visited(state)) << state << "\n" << report.Trace();
}
