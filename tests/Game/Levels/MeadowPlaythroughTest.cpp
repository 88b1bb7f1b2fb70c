#include "Support/Playthrough.h"

#include "Engine/Objects/GameObjectManager.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// The pond's drops splash on its surface: standing a few minutes by the
// start, the level's object count stays where it was, give or take the
// drops in the air, while new drops keep coming.
TEST_F(MeadowPlaythroughTest, DropsEndSoTheObjectCountStaysBounded)
{
    StartLevel("Meadow.level", "Data/Levels/");
    const auto& objects = GameObjectManager::Instance().mObjects;
    auto drops = [&objects] {
        return std::count_if(objects.begin(), objects.end(),
                             [](const auto& object) { return object->mName == "Drop"; });
    };
    const PlaythroughScript second = PlaythroughScript::Parse("60 - - -");
    ASSERT_EQ(second.mError, "");
    Play(second);
    const size_t start = objects.size();
    long mostDrops = 0;
    long seen = 0;
    for (int i = 0; i < 180; ++i)
    {
        Play(second);
        mostDrops = std::max(mostDrops, static_cast<long>(drops()));
        seen += drops() > 0 ? 1 : 0;
        ASSERT_LE(objects.size(), start + 2) << "after " << i + 2 << " s";
    }
    EXPECT_LE(mostDrops, 2);
    EXPECT_GT(seen, 30) << "the spawner stopped";
}
