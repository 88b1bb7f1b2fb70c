#include "Game/UI/HUDManager.h"

#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/Collectibles.h"
#include "Engine/Levels/LevelManager.h"
#include "Game/Player/CamouflageActive.h"
#include "Support/UiFixture.h"

#include <string>

namespace
{
class HUDManagerTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RequestLevelChange("menus.level", FixtureLevelDirectory());
        ProcessLevelChange();
        gLevelCollectibleTotal = 10;
        RunFrames(1);
    }
    void TearDown() override
    {
        CamouflageActive = false;
        UiFixture::TearDown();
    }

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

TEST_F(HUDManagerTest, DigitsFollowTheCountAndTheMedalOnlyEverChangesUpward)
{
    EXPECT_FLOAT_EQ(gMedalThresholds.mSilver, 0.6f) << "the level's own thresholds are replaced";
    const CountStep steps[] = {
        {3, "HUD_0.png", "HUD_3.png", "HUD_normal_medal.png"},
        {4, "HUD_0.png", "HUD_4.png", "HUD_bronce_medal.png"},
        {6, "HUD_0.png", "HUD_6.png", "HUD_bronce_medal.png"},
        {7, "HUD_0.png", "HUD_7.png", "HUD_silver_medal.png"},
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
    FindObjectByName("medal")->Kill();
    RunFrames(1);
    gCollectedCount = 5;
    RunFrames(2);
    EXPECT_EQ(Shown("units"), GetTexture("HUD_0.png"));
}
}
