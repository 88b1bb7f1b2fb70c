#include "Support/Playthrough.h"

#include <gtest/gtest.h>

class PlaythroughTest : public PlaythroughFixture
{
};

TEST_F(PlaythroughTest, CourseReachesItsExitWithTheFly)
{
    const PlaythroughReport report = PlayLevel("playthrough-course.level", "course.play", FixtureLevelDirectory());
    ASSERT_EQ(report.mError, "");
    EXPECT_TRUE(report.mLevelChangeRequested) << report.Trace();
    EXPECT_EQ(report.mNextLevel, "Meadow.level");
    EXPECT_EQ(report.mCollected, 1) << report.Trace();
    EXPECT_EQ(report.mLevelTotal, 1);
    EXPECT_EQ(report.mHudCount, 1);
    EXPECT_EQ(report.mCheckpoints, 1);
    EXPECT_EQ(report.mDeaths, 0);
}
