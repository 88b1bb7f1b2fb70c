/*
 * Plays a fixture course by script up to its exit and checks the summary board that appears there:
 * its words and medal, the time it counted, and what makes it go on to the next level. ReachExit
 * is the shared first step; a test then runs further scripts and reads from their reports whether
 * a level change was requested. Summary() may be null until a level with a summary is loaded, so
 * tests check the result of ReachExit before using it. The wording functions are tested alone,
 * without a level.
 */
#include "Game/UI/LevelSummary.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/UI/HUDManager.h"
#include "Support/Playthrough.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace
{
// The course's fly, caught from the start.
const char* const kCatchTheFly = "20 - - -\n1 - 1850,650 L\n60 - - -";

class LevelSummaryTest : public PlaythroughFixture
{
protected:
    void SetUp() override
    {
        PlaythroughFixture::SetUp();
        // Set after the base SetUp, so that the value holds for the test: these tests deal with
        // the summary themselves.
        mWaitOutSummary = false;
    }

    static LevelSummary* Summary() { return LevelSummary::Current(); }
    // The null check comes first, because there may be no summary at all.
    static bool Showing() { return Summary() && Summary()->IsShowing(); }

    // A script line gives a number of frames, then keys, a pointer position and a mouse button,
    // with a dash for none: "60 A - -" holds A for 60 frames. A parse error is recorded as a
    // failure, but the script is still played, since EXPECT does not return.
    PlaythroughReport Run(const std::string& text)
    {
        const PlaythroughScript script = PlaythroughScript::Parse(text);
        EXPECT_EQ(script.mError, "") << text;
        return Play(script);
    }

    // Plays the course's start, then walks right until the exit shows the
    // summary. Returns the frames run in the level; -1 if it never showed.
    int ReachExit(const std::string& start = kCatchTheFly)
    {
        StartLevel("playthrough-course.level", FixtureLevelDirectory());
        const PlaythroughReport before = Run(start);
        // Counting starts with the frames the start script ran, so the result covers the whole
        // time in the level. The limit of 3000 includes them: after the 81 frames of kCatchTheFly
        // at most 2919 steps of walking are left.
        int frames = before.mFrames;
        EXPECT_FALSE(before.mLevelChangeRequested);
        Input& input = Input::Instance();
        // The key goes straight to the input and stays down, because the length of the walk is not
        // known beforehand.
        input.HandleMessage(InputMessage::KeyDown, 'D');
        for (; frames < 3000 && !Showing(); ++frames)
            Step();
        // Released before returning, so that the scripts a test runs next do not start with D
        // held.
        input.HandleMessage(InputMessage::KeyUp, 'D');
        return Showing() ? frames : -1;
    }

    // A missing object or component gives a text such as "<no summary time>", so the comparison
    // fails with a readable message instead of a null access.
    static std::string Text(const char* name)
    {
        GameObject* object = FindObjectByName(name);
        auto* text = object ? object->GetComponent<Graphics::FontRenderer>() : nullptr;
        return text ? text->text : "<no " + std::string(name) + ">";
    }

    static std::string Texture(const char* name)
    {
        GameObject* object = FindObjectByName(name);
        auto* picture = object ? object->GetComponent<Graphics::Renderable>() : nullptr;
        return picture ? picture->mTextureName : "<no " + std::string(name) + ">";
    }

    static float FrameSeconds() { return static_cast<float>(FRC::FrameRateController::Instance().mDt); }
};

struct Catch
{
    const char* mName;
    const char* mStart;
    const char* mFlies;
    const char* mMedal;
    const char* mMedalTexture;
};

// GoogleTest finds this by the argument's type and prints the row's name instead of its raw bytes.
void PrintTo(const Catch& row, std::ostream* out) { *out << row.mName; }

class LevelSummaryCatches : public LevelSummaryTest, public ::testing::WithParamInterface<Catch>
{
};

// The exit no longer leaves at once: the board shows what the level gave, and the player stays put.
TEST_P(LevelSummaryCatches, ExitShowsFliesMedalAndTime)
{
    const Catch& row = GetParam();
    const int frames = ReachExit(row.mStart);
    // An ASSERT, because the lines below use Summary() without a null check.
    ASSERT_GT(frames, 0) << "no summary at the exit";
    EXPECT_FALSE(LevelManager::Instance().mPending) << "the exit asked for the next level before the summary";
    EXPECT_EQ(Text("summary flies"), row.mFlies);
    EXPECT_EQ(Text("summary medal words"), row.mMedal);
    EXPECT_EQ(Texture("summary medal"), row.mMedalTexture);
    // Every frame so far counts, within a frame.
    EXPECT_NEAR(Summary()->mLevelTime, frames * FrameSeconds(), 1.5f * FrameSeconds());
    EXPECT_EQ(Text("summary time"), "Time  " + LevelSummary::FormatTime(Summary()->mLevelTime));
    EXPECT_EQ(PlayCount("EXIT CHIME.wav"), 1);
    // The position is taken once the summary is up. Sixty frames of a held key would move a player
    // who still had control by far more than the one unit allowed.
    const Vec2 at = Position();
    Run("60 A - -");
    EXPECT_TRUE(Machine()->mInputLocked);
    EXPECT_NEAR(Position().x, at.x, 1.0f) << "the player walked on behind the summary";
}

// The course has one fly, so the two rows are the ends of the range: a share of 1 gives gold, a
// share of 0 the normal medal picture. The lambda uses the row's name as test name, which is why
// the names have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Course, LevelSummaryCatches,
    ::testing::Values(Catch{"EveryFly", kCatchTheFly, "Flies  1 of 1", "Gold medal", "HUD_gold_medal.png"},
                      Catch{"NoFly", "20 - - -", "Flies  0 of 1", "No medal", "HUD_normal_medal.png"}),
    [](const auto& info) { return std::string(info.param.mName); });

TEST_F(LevelSummaryTest, PausedFramesAreNotCounted)
{
    // The first Esc pauses and the second resumes, with 300 idle frames between. ReachExit counts
    // those frames too, so they are taken off: 700 frames in all would leave 400 on the clock. The
    // margin of 3 frames covers the frames on which Esc itself is pressed.
    const int paused = 300;
    const int frames = ReachExit("20 - - -\n1 Esc - -\n" + std::to_string(paused) + " - - -\n1 Esc - -\n10 - - -");
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(Summary()->mLevelTime, (frames - paused) * FrameSeconds(), 3.0f * FrameSeconds());
}

// mPress is a script line without its frame count; the test puts "1 " in front of it, so "W - -"
// becomes one frame of W.
struct Skip
{
    const char* mName;
    const char* mPress;
};

void PrintTo(const Skip& row, std::ostream* out) { *out << row.mName; }

class LevelSummarySkips : public LevelSummaryTest, public ::testing::WithParamInterface<Skip>
{
};

TEST_P(LevelSummarySkips, APressGoesOnToTheNextLevel)
{
    ASSERT_GT(ReachExit(), 0);
    // A press in the first moment is the jump that reached the exit: it does not skip.
    const PlaythroughReport early = Run(std::string("1 ") + GetParam().mPress + "\n5 - - -");
    EXPECT_FALSE(early.mLevelChangeRequested) << "skipped at once";
    // These idle frames carry the summary past the moment in which presses are ignored. The same
    // press is then made again, so only the elapsed time differs between the two runs.
    Run("30 - - -");
    const PlaythroughReport skip = Run(std::string("1 ") + GetParam().mPress + "\n5 - - -");
    EXPECT_TRUE(skip.mLevelChangeRequested);
    EXPECT_EQ(skip.mNextLevel, "Meadow.level");
    // Play ends at the request, so mFrames tells how soon the press worked, although the script
    // has 6 frames.
    EXPECT_LE(skip.mFrames, 2);
}

INSTANTIATE_TEST_SUITE_P(Course, LevelSummarySkips,
                         ::testing::Values(Skip{"JumpKey", "W - -"}, Skip{"Click", "- - L"},
                                           Skip{"PadSouth", "- - - pad:South"}, Skip{"Space", "Space - -"}),
                         [](const auto& info) { return std::string(info.param.mName); });

// The click that closes the pause menu belongs to the menu; the next one skips.
TEST_F(LevelSummaryTest, ThePressThatEndsAPauseDoesNotSkip)
{
    ASSERT_GT(ReachExit(), 0);
    Run("30 - - -\n1 Esc - -\n20 - - -");
    ASSERT_TRUE(gGamePaused);
    // Esc and the click arrive on the same frame, the one that ends the pause. The 5 idle frames
    // release the button, so the click after them is a new press.
    const PlaythroughReport back = Run("1 Esc - L\n5 - - -");
    EXPECT_FALSE(gGamePaused);
    EXPECT_FALSE(back.mLevelChangeRequested) << "the press that ended the pause skipped the summary";
    EXPECT_TRUE(Run("1 - - L\n2 - - -").mLevelChangeRequested);
}

TEST_F(LevelSummaryTest, WithoutInputItGoesOnAfterItsTime)
{
    ASSERT_GT(ReachExit(), 0);
    // 600 frames are only an upper limit: the run ends when the change is requested, and its
    // length is compared with mShowSeconds turned into frames. At a sixtieth of a second, 3 s
    // would be 180 frames.
    const PlaythroughReport wait = Run("600 - - -");
    ASSERT_TRUE(wait.mLevelChangeRequested);
    EXPECT_EQ(wait.mNextLevel, "Meadow.level");
    const float expected = Summary()->mShowSeconds / FrameSeconds();
    EXPECT_NEAR(wait.mFrames, expected, 2.0f);
    EXPECT_GE(Summary()->mShowSeconds, 3.0f) << "too short to read";
}

// A summary that never updates would hold the player at the exit for ever.
TEST_F(LevelSummaryTest, ADisabledSummaryLetsTheExitLeaveAtOnce)
{
    StartLevel("playthrough-course.level", FixtureLevelDirectory());
    GameObject* summary = FindObjectByName("level summary");
    ASSERT_NE(summary, nullptr);
    // Changed before the first frame of play, so the summary is out of action for the whole walk.
    // ReachExit is no use here, as it waits for a board that must not appear.
    summary->mMode = 3;
    const PlaythroughReport report = Run("20 - - -\n900 D - -");
    EXPECT_TRUE(report.mLevelChangeRequested) << report.Trace();
    EXPECT_EQ(report.mNextLevel, "Meadow.level");
    EXPECT_EQ(FindObjectByName("summary board"), nullptr);
}

TEST(LevelSummaryWords, TimesAndMedals)
{
    // There is no fixture to reset the thresholds, so the test sets the defaults itself. With them
    // 4 of 10 passes 0.3 for bronze and 7 of 10 passes 0.6 for silver.
    gMedalThresholds = MedalThresholds{};
    EXPECT_EQ(LevelSummary::FormatTime(0.0f), "0:00");
    // Seconds are cut off, not rounded: 59.9 stays 0:59. 135 is 2 times 60 plus 15. Negative time
    // and NaN read as zero.
    EXPECT_EQ(LevelSummary::FormatTime(59.9f), "0:59");
    EXPECT_EQ(LevelSummary::FormatTime(135.0f), "2:15");
    EXPECT_EQ(LevelSummary::FormatTime(-4.0f), "0:00");
    EXPECT_EQ(LevelSummary::FormatTime(NAN), "0:00");
    EXPECT_EQ(LevelSummary::MedalWords(0, 10), "No medal");
    EXPECT_EQ(LevelSummary::MedalWords(4, 10), "Bronze medal");
    EXPECT_EQ(LevelSummary::MedalWords(7, 10), "Silver medal");
    EXPECT_EQ(LevelSummary::MedalWords(10, 10), "Gold medal");
    EXPECT_EQ(LevelSummary::MedalWords(0, 0), "No medal");
}
}
