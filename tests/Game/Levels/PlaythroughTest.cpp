/*
 * Plays scripted input through one small course level and compares the report with the expected
 * outcome. One test replays a script file as far as the exit. The table then runs short inline
 * scripts that separate the outcomes, such as a death, a fly or a checkpoint.
 */
#include "Support/Playthrough.h"

#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"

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
    // The run stops at the request: the level it names is never loaded.
    EXPECT_FALSE(LevelManager::Instance().mPending);
    EXPECT_NE(FindObjectByName("player"), nullptr);
}

// One table row: a script and the outcome it must give. mName ends up in the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct ShortRun
{
    const char* mName;
    const char* mScript;
    bool mReachesExit;
    int mCollected;
    int mCheckpoints;
    int mDeaths;
};

class PlaythroughRuns : public PlaythroughFixture, public ::testing::WithParamInterface<ShortRun>
{
};

TEST_P(PlaythroughRuns, ReportWhatHappened)
{
    // Play takes only a script, so the level has to be started first.
    StartLevel("playthrough-course.level", FixtureLevelDirectory());
    const ShortRun& run = GetParam();
    const PlaythroughScript script = PlaythroughScript::Parse(run.mScript);
    ASSERT_EQ(script.mError, "");
    const PlaythroughReport report = Play(script);
    EXPECT_EQ(report.mLevelChangeRequested, run.mReachesExit) << report.Trace();
    EXPECT_EQ(report.mNextLevel, run.mReachesExit ? "Meadow.level" : "");
    EXPECT_EQ(report.mCollected, run.mCollected) << report.Trace();
    EXPECT_EQ(report.mHudCount, run.mCollected);
    EXPECT_EQ(report.mCheckpoints, run.mCheckpoints);
    EXPECT_EQ(report.mLevelTotal, 1);
    EXPECT_EQ(report.mDeaths, run.mDeaths);
}

// The last two rows hold D after the same 20-frame wait: 150 frames get as far as the checkpoint,
// 900 are enough for the exit. That run collects 0 flies, so the exit does not depend on the fly.
INSTANTIATE_TEST_SUITE_P(
    Course, PlaythroughRuns,
    ::testing::Values(ShortRun{"StandingStill", "200 - - -", false, 0, 0, 0},
                      ShortRun{"IntoTheLaser", "60 A - -\n400 - - -", false, 0, 0, 1},
                      // Aimed from the player's centre at the fly above and ahead.
                      ShortRun{"FlyOnly", "20 - - -\n1 - @350,260 L\n60 - - -", false, 1, 0, 0},
                      ShortRun{"CheckpointOnly", "20 - - -\n150 D - -", false, 0, 1, 0},
                      ShortRun{"StraightToTheExit", "20 - - -\n900 D - -", true, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.mName); });
