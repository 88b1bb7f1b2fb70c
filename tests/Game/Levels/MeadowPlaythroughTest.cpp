#include "Support/Playthrough.h"

#include <gtest/gtest.h>

class MeadowPlaythroughTest : public PlaythroughFixture
{
};

// The recorded run crosses the pond by propulsion, flips a lever through the
// pipe, shuts the steam off, passes both sheep unseen and drops through the
// trap door, catching every fly on the way.
TEST_F(MeadowPlaythroughTest, RecordedRunReachesTheForestWithEveryFly)
{
    const PlaythroughReport report = PlayLevel("Meadow.level", "meadow.play");
    ASSERT_EQ(report.mError, "");
    EXPECT_TRUE(report.mLevelChangeRequested) << report.Trace();
    EXPECT_EQ(report.mNextLevel, "Forest.level");
    EXPECT_EQ(report.mLevelTotal, 5);
    EXPECT_EQ(report.mCollected, 5) << report.Trace();
    EXPECT_EQ(report.mHudCount, 5);
    EXPECT_EQ(report.mCheckpoints, 4);
    EXPECT_EQ(report.mDeaths, 0) << report.Trace();
}
