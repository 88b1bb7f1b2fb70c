#include "Support/PlaythroughFrames.h"

namespace
{
class MeadowFramesGLTest : public PlaythroughFramesFixture
{
};

// The recorded run drawn: every checkpoint, lever and the exit looked at, then
// a death by steam (two hits at the vent) and one by the bridge sheep, each
// respawn looked at.
TEST_F(MeadowFramesGLTest, RecordedRunAndDeathsShowWhatThePlayerMustSee)
{
    const PlaythroughReport report = PlayWatched("Meadow.level", "meadow.play");
    ASSERT_EQ(report.mError, "");
    EXPECT_EQ(report.mNextLevel, "Grove.level") << report.Trace();
    EXPECT_EQ(report.mCollected, 5) << report.Trace();
    EXPECT_EQ(Count(FrameMoment::Checkpoint), 4) << Moments();
    EXPECT_EQ(Count(FrameMoment::Switch), 3) << Moments();
    EXPECT_EQ(Count(FrameMoment::Exit), 1) << Moments();

    // The steam vent: a hit knocks back, the second kills.
    StartLevel("Meadow.level", "Data/Levels/");
    Place({6950.0f, 1340.0f});
    const PlaythroughReport steam = PlayWatched(PlaythroughScript::Parse("40 - - -\n60 D - -\n60 - - -\n60 D - -\n260 - - -"));
    EXPECT_EQ(steam.mDeaths, 1) << steam.Trace();

    // Walking into the bridge sheep.
    StartLevel("Meadow.level", "Data/Levels/");
    Place({8900.0f, 1340.0f});
    const PlaythroughReport sheep = PlayWatched(PlaythroughScript::Parse("40 - - -\n200 D - -\n200 - - -"));
    EXPECT_EQ(sheep.mDeaths, 1) << sheep.Trace();
    EXPECT_EQ(Count(FrameMoment::Respawn), 2) << Moments();
}
}
