#include "Support/PlaythroughFrames.h"

namespace
{
class ForestFramesGLTest : public PlaythroughFramesFixture
{
};

// The recorded run drawn: the lever that darkens the lasers and the lamp, both
// checkpoints and the exit behind the leaves looked at; then a death in a
// laser, in the flashing beam and by the wolf, each respawn looked at.
TEST_F(ForestFramesGLTest, RecordedRunAndDeathsShowWhatThePlayerMustSee)
{
    const PlaythroughReport report = PlayWatched("Forest.level", "forest.play");
    ASSERT_EQ(report.mError, "");
    EXPECT_EQ(report.mNextLevel, "credits.level") << report.Trace();
    EXPECT_EQ(report.mCollected, 5) << report.Trace();
    EXPECT_EQ(Count(FrameMoment::Checkpoint), 2) << Moments();
    EXPECT_EQ(Count(FrameMoment::Switch), 1) << Moments();
    EXPECT_EQ(Count(FrameMoment::Exit), 1) << Moments();

    const struct
    {
        const char* mName;
        Vec2 mPlace;
        const char* mScript;
    } deaths[] = {
        {"laser", {3300.0f, 890.0f}, "20 - - -\n60 D - -\n260 - - -"},
        // The beam is on for the first 4 s after the load.
        {"flashing beam", {5800.0f, 890.0f}, "20 - - -\n80 D - -\n60 - - -"},
        {"wolf", {7900.0f, 890.0f}, "20 - - -\n60 D - -\n320 - - -"},
    };
    for (const auto& death : deaths)
    {
        SCOPED_TRACE(death.mName);
        StartLevel("Forest.level", "Data/Levels/");
        Place(death.mPlace);
        const PlaythroughReport run = PlayWatched(PlaythroughScript::Parse(death.mScript));
        // At least one: a single touch of the wolf respawns the player more than once.
        EXPECT_GE(run.mDeaths, 1) << run.Trace();
    }
    EXPECT_EQ(Count(FrameMoment::Respawn), 3) << Moments();
}
}
