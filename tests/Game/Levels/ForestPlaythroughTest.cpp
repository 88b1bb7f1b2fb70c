#include "Support/Playthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

class ForestPlaythroughTest : public PlaythroughFixture
{
protected:
    bool Visited(const std::string& state) const
    {
        return std::find(mVisited.begin(), mVisited.end(), state) != mVisited.end();
    }
};

TEST_F(ForestPlaythroughTest, RecordedRunReachesTheCreditsWithEveryFly)
{
    const PlaythroughReport report = PlayLevel("Forest.level", "forest.play");
    ASSERT_EQ(report.mError, "");
    EXPECT_TRUE(report.mLevelChangeRequested) << report.Trace();
    EXPECT_EQ(report.mNextLevel, "credits.level");
    EXPECT_EQ(report.mLevelTotal, 5);
    EXPECT_EQ(report.mCollected, 5) << report.Trace();
    EXPECT_EQ(report.mHudCount, 5);
    EXPECT_EQ(report.mCheckpoints, 2);
    // No enemy, laser or lamp caught the run: it went past them all.
    EXPECT_EQ(report.mDeaths, 0) << report.Trace();
    EXPECT_EQ(report.mDialogues, 1) << report.Trace();
    EXPECT_EQ(PlayCount("MUSIC LEVEL2.wav"), 1);
    EXPECT_TRUE(Visited("ZClimb_State")) << report.Trace();
}

// The recorded run with one of its answers to a danger left out: the line
// whose comment is mMarker has mFrom replaced by mTo.
struct ForestShortcut
{
    const char* mName;
    const char* mMarker;
    const char* mFrom;
    const char* mTo;
};

void PrintTo(const ForestShortcut& shortcut, std::ostream* out) { *out << shortcut.mName; }

class ForestShortcutTest : public PlaythroughFixture, public ::testing::WithParamInterface<ForestShortcut>
{
};

TEST_P(ForestShortcutTest, SkippingAnAnswerToADangerLosesTheRun)
{
    const ForestShortcut& shortcut = GetParam();
    std::ifstream file(PlaythroughDirectory() + "forest.play");
    ASSERT_TRUE(file) << "no forest.play";
    std::stringstream text;
    std::string line;
    bool changed = false;
    while (std::getline(file, line))
    {
        if (line.find(shortcut.mMarker) != std::string::npos)
        {
            const size_t at = line.find(shortcut.mFrom);
            ASSERT_NE(at, std::string::npos) << line;
            line.replace(at, std::string(shortcut.mFrom).size(), shortcut.mTo);
            changed = true;
        }
        text << line << "\n";
    }
    ASSERT_TRUE(changed) << shortcut.mMarker;
    const PlaythroughScript script = PlaythroughScript::Parse(text.str(), "forest.play");
    ASSERT_EQ(script.mError, "");
    StartLevel("Forest.level", "Data/Levels/");
    const PlaythroughReport report = Play(script);
    // Sent back to a checkpoint or killed, the rest of the recorded run no
    // longer leads to the exit.
    EXPECT_FALSE(report.mLevelChangeRequested) << report.Trace();
    EXPECT_LT(report.mCollected, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Dangers, ForestShortcutTest,
    ::testing::Values(ForestShortcut{"Lasers", "# lasers and the first lamp off", " L", " -"},
                      ForestShortcut{"FlashingBeam", "# wait for the beam to go out", "240", "2"},
                      ForestShortcut{"Wolf", "over the wolf", "W", "D"},
                      ForestShortcut{"Camouflage", "# the camouflage fly", " L", " -"},
                      // Camouflage given up at the sloth's branch: its cone catches the run
                      // (and, past it, so would the bunny).
                      ForestShortcut{"SlothAndBunny", "# under the sloth's branch", "D      -          -",
                                     "D      @300,300   L"}),
    [](const ::testing::TestParamInfo<ForestShortcut>& info) { return std::string(info.param.mName); });
