#include "Support/Playthrough.h"

#include "Engine/Objects/GameObjectManager.h"

#include <gtest/gtest.h>

#include <algorithm>

class TutorialPlaythroughTest : public PlaythroughFixture
{
protected:
    bool Visited(const std::string& state) const
    {
        return std::find(mVisited.begin(), mVisited.end(), state) != mVisited.end();
    }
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
    // Every page: walk, tongue, jump, lever, climb, ceiling, pause.
    EXPECT_EQ(report.mDialogues, 7) << report.Trace();
    EXPECT_EQ(report.mPauses, 1);
    EXPECT_EQ(PlayCount("MUSIC LEVEL1.wav"), 1);
    // The way through asks for every move the pages teach.
    for (const char* state : {"MoveRight_State", "MoveLeft_State", "Elevating_Jump_State", "Falling_Jump_State",
                              "VerticalClimb_State", "HorizontalClimb_State", "AnticipationLeave_HorizontalClimb_State",
                              "ZClimb_State"})
        EXPECT_TRUE(Visited(state)) << state << "\n" << report.Trace();
}

// The level's own greeting tongue flicks once and is gone, sprites and all,
// before the player's first click (after the walk page, which holds the
// player); that click then shoots a tongue.
TEST_F(TutorialPlaythroughTest, GreetingTongueEndsBeforeTheFirstClick)
{
    StartLevel("Tutorial.level", "Data/Levels/");
    ASSERT_NE(FindObjectByName("Tongue"), nullptr);
    const PlaythroughScript wait = PlaythroughScript::Parse("10 - @300,200 -\n1 Enter - -\n9 - - -");
    ASSERT_EQ(wait.mError, "");
    Play(wait);
    for (const char* name : {"Tongue", "TongueBegginning", "TongueMidPart", "TongueEnding"})
        EXPECT_EQ(FindObjectByName(name), nullptr) << name;

    const PlaythroughScript click = PlaythroughScript::Parse("1 - @300,200 L\n2 - - -");
    Play(click);
    EXPECT_NE(FindObjectByName("Tongue"), nullptr);
}
