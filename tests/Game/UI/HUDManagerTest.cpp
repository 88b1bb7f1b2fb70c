/*
 * Checks the HUD by loading a fixture level, setting the globals it reads, running a frame and
 * comparing the textures its objects then carry. The collected count, level total, camouflage flag
 * and medal thresholds are shared globals, so a test sets a value first, runs a frame next and
 * looks at the picture last. The threshold and medal rules are also tested directly, through
 * Initialize and MedalTexture.
 */
#include "Game/UI/HUDManager.h"

#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/LevelManager.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/Player/Head/CamouflageActive.h"
#include "Support/UiFixture.h"

#include <cmath>
#include <string>

namespace
{
class HUDManagerTest : public UiFixture
{
protected:
    // The total is set after the level change and before the first frame, so that frame already
    // works with 10 and a count of 6 is a share of 0.6.
    void SetUp() override
    {
        UiFixture::SetUp();
        RequestLevelChange("menus.level", FixtureLevelDirectory());
        ProcessLevelChange();
        gLevelCollectibleTotal = 10;
        RunFrames(1);
    }
    // The flag and the thresholds are globals that outlive the test, so they go back to their
    // defaults here.
    void TearDown() override
    {
        CamouflageActive = false;
        gMedalThresholds = MedalThresholds{};
        UiFixture::TearDown();
    }

    // Gives the texture pointer itself, to be compared with what GetTexture returns for a name.
    // The object must exist and have a Renderable: neither is checked.
    static Graphics::Texture* Shown(const char* object)
    {
        return FindObjectByName(object)->GetComponent<Graphics::Renderable>()->mTexture;
    }
};

struct CountStep
{
    int count;
    const char* tens;
    const char* units;
    const char* medal;
};

// The fixture level's HUD sets its own shares: bronze above 0.5, silver above 0.7, gold above 0.95.
TEST_F(HUDManagerTest, DigitsFollowTheCountAndTheMedalOnlyEverChangesUpward)
{
    EXPECT_FLOAT_EQ(gMedalThresholds.mBronze, 0.5f) << "the level's own thresholds apply";
    EXPECT_FLOAT_EQ(gMedalThresholds.mSilver, 0.7f);
    EXPECT_FLOAT_EQ(gMedalThresholds.mGold, 0.95f);
    // The rows depend on their order, since the medal carries over from one to the next. Shares
    // must be passed, not just met: 5 of 10 is exactly 0.5 and still shows the normal medal, 6
    // gives bronze; 7 is exactly 0.7 and stays bronze, 8 gives silver.
    const CountStep steps[] = {
        {3, "HUD_0.png", "HUD_3.png", "HUD_normal_medal.png"},
        {5, "HUD_0.png", "HUD_5.png", "HUD_normal_medal.png"},
        {6, "HUD_0.png", "HUD_6.png", "HUD_bronce_medal.png"},
        {7, "HUD_0.png", "HUD_7.png", "HUD_bronce_medal.png"},
        {8, "HUD_0.png", "HUD_8.png", "HUD_silver_medal.png"},
        {9, "HUD_0.png", "HUD_9.png", "HUD_silver_medal.png"},
        {10, "HUD_1.png", "HUD_0.png", "HUD_gold_medal.png"},
        // A respawn took the count back: the medal stays.
        {2, "HUD_0.png", "HUD_2.png", "HUD_gold_medal.png"},
        {12, "HUD_1.png", "HUD_2.png", "HUD_gold_medal.png"},
    };
    for (const CountStep& step : steps)
    {
        gCollectedCount = step.count;
        RunFrames(1);
        EXPECT_EQ(Shown("tens"), GetTexture(step.tens)) << step.count;
        EXPECT_EQ(Shown("units"), GetTexture(step.units)) << step.count;
        EXPECT_EQ(Shown("medal"), GetTexture(step.medal)) << step.count;
    }
}

struct ShareCase
{
    float bronze, silver, gold;
    MedalThresholds expected;
};

// A level that gives no shares reads them as 0 and gets the usual ones;
// whatever it does give is kept.
TEST_F(HUDManagerTest, SharesALevelDoesNotGiveKeepTheUsualOnes)
{
    const float nan = std::nanf("");
    // Each share is judged by itself: in the last row -1 and NaN fall back to 0.3 and 0.6 while
    // 0.8 is kept.
    const ShareCase cases[] = {
        {0.0f, 0.0f, 0.0f, {0.3f, 0.6f, 0.9f}},
        {0.5f, 0.7f, 0.95f, {0.5f, 0.7f, 0.95f}},
        {0.0f, 0.4f, 0.0f, {0.3f, 0.4f, 0.9f}},
        {-1.0f, nan, 0.8f, {0.3f, 0.6f, 0.8f}},
    };
    for (const ShareCase& c : cases)
    {
        HUDManager hud;
        hud.percentage_for_bronze = c.bronze;
        hud.percentage_for_silver = c.silver;
        hud.percentage_for_gold = c.gold;
        hud.Initialize();
        EXPECT_FLOAT_EQ(gMedalThresholds.mBronze, c.expected.mBronze) << c.bronze;
        EXPECT_FLOAT_EQ(gMedalThresholds.mSilver, c.expected.mSilver) << c.silver;
        EXPECT_FLOAT_EQ(gMedalThresholds.mGold, c.expected.mGold) << c.gold;
    }
}

// A total of 0 leaves no share to work out, so it is a case of its own. 3 of 10 is 0.3, below the
// loaded level's bronze share of 0.5.
TEST_F(HUDManagerTest, AnEmptyLevelTotalGivesGoldForAnyCatchAndNothingForNone)
{
    EXPECT_EQ(HUDManager::MedalTexture(0, 0), "");
    EXPECT_EQ(HUDManager::MedalTexture(1, 0), "HUD_gold_medal.png");
    EXPECT_EQ(HUDManager::MedalTexture(3, 10), "");
}

TEST_F(HUDManagerTest, TheFlyIconShowsTheCamouflageEveryFrame)
{
    EXPECT_EQ(Shown("fly"), GetTexture("HUD_no_fly.png"));
    CamouflageActive = true;
    RunFrames(1);
    EXPECT_EQ(Shown("fly"), GetTexture("HUD_with_fly.png"));
    CamouflageActive = false;
    RunFrames(1);
    EXPECT_EQ(Shown("fly"), GetTexture("HUD_no_fly.png"));
}

TEST_F(HUDManagerTest, WithoutAllFourObjectsNothingIsShown)
{
    // The frame after Kill lets the HUD run without its medal before the count changes. The units
    // digit then stays at 0 although the count is 5.
    FindObjectByName("medal")->Kill();
    RunFrames(1);
    gCollectedCount = 5;
    RunFrames(2);
    EXPECT_EQ(Shown("units"), GetTexture("HUD_0.png"));
}
}
