#include "Support/Playthrough.h"

#include <gtest/gtest.h>

class TutorialPlaythroughTest : public PlaythroughFixture
{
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
}
