#include "Support/PlaythroughFrames.h"

namespace
{
class TutorialFramesGLTest : public PlaythroughFramesFixture
{
};

// The recorded run drawn: the lever and the door it opens, the checkpoint, the
// pause menu on the plateau and the exit looked at.
TEST_F(TutorialFramesGLTest, RecordedRunShowsWhatThePlayerMustSee)
{
    const PlaythroughReport report = PlayWatched("Tutorial.level", "tutorial.play");
    ASSERT_EQ(report.mError, "");
    EXPECT_EQ(report.mNextLevel, "Meadow.level") << report.Trace();
    EXPECT_EQ(report.mCollected, 5) << report.Trace();
    EXPECT_EQ(Count(FrameMoment::Switch), 1) << Moments();
    EXPECT_EQ(Count(FrameMoment::Checkpoint), 1) << Moments();
    EXPECT_EQ(Count(FrameMoment::Pause), 1) << Moments();
    EXPECT_EQ(Count(FrameMoment::Exit), 1) << Moments();
}
}
