// The shipped credits at the end of a run: they show the run's flies, keep
// every line on their calm panel, and end on the main menu.
#include "Game/UI/CreditsEnding.h"

#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/HeadlessStart.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/UI/CreditsComponent.h"
#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class CreditsEndingTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::Instance().Initialize();
    }

    static std::string Current() { return LevelManager::Instance().mCurrentLevel->mName; }

    static std::string TotalsText()
    {
        for (const auto& object : GameObjectManager::Instance().mObjects)
            if (object->mAlive && object->GetComponent<CreditsEnding>())
                if (auto* text = object->GetComponent<Graphics::FontRenderer>())
                    return text->text;
        return "<no run totals>";
    }

    // Frames until the credits leave, or -1 when they still run after maxFrames.
    int FramesUntilTheyLeave(int maxFrames)
    {
        for (int frame = 1; frame <= maxFrames; ++frame)
        {
            RunFrames(1);
            if (Current() != "credits.level")
                return frame;
        }
        return -1;
    }
};

TEST_F(CreditsEndingTest, ShowTheRunsFliesThenReturnToTheMenu)
{
    gGameCollectedCount = 7;
    gGameCollectibleTotal = 12;
    StartUpHeadless("credits.level");
    RunFrames(1);
    EXPECT_EQ(TotalsText(), "You caught 7 of 12 flies");
    EXPECT_EQ(gGameCollectedCount, 0);
    EXPECT_EQ(gGameCollectibleTotal, 0);
    // The whole scroll passes (about 25 s at 2 units a frame), the totals stay a while, then the menu.
    const int frames = FramesUntilTheyLeave(4000);
    ASSERT_GT(frames, 0) << "the credits never end";
    EXPECT_GT(frames, 1300) << "the credits left before they had scrolled by";
    EXPECT_EQ(Current(), "menu tesk.level");

    // Straight from the menu, with no run since, the old run is not shown again.
    RequestLevelChange("credits.level", "Data/Levels/");
    RunFrames(2);
    ASSERT_EQ(Current(), "credits.level");
    EXPECT_EQ(TotalsText(), "Play the levels to count your flies");
}

// Every line of the credits is read on the panel, never over the trees or
// sky of the background: its sides stay inside the panel's, and it is drawn
// in front of it.
TEST_F(CreditsEndingTest, EveryLineSitsOnThePanel)
{
    gGameCollectedCount = 3;
    gGameCollectibleTotal = 30;
    StartUpHeadless("credits.level");
    RunFrames(2);
    GameObject* panel = FindObjectByName("credits panel");
    ASSERT_NE(panel, nullptr);
    const Transform2D& board = *panel->mTransform;
    const float left = board.mPosition.x - board.mScale.x / 2, right = board.mPosition.x + board.mScale.x / 2;
    EXPECT_GE(board.mScale.y, 1440.0f) << "the panel must cover the screen's height the lines scroll through";
    int lines = 0;
    for (const auto& object : GameObjectManager::Instance().mObjects)
    {
        if (!object->mAlive || !object->GetComponent<CreditsComponent>())
            continue;
        ++lines;
        const Transform2D& t = *object->mTransform;
        float x0 = t.mPosition.x - t.mScale.x / 2, x1 = t.mPosition.x + t.mScale.x / 2;
        if (auto* text = object->GetComponent<Graphics::FontRenderer>())
        {
            float width = 0.0f;
            for (char c : text->text)
                if (const Graphics::Glyph* glyph = text->mFont->Find(static_cast<unsigned char>(c)))
                    width += glyph->mAdvance;
            x0 = t.mPosition.x;
            x1 = t.mPosition.x + width * t.mScale.x;
            // Light letters on the dark panel (its luminance is below 0.05).
            const Vec4& c = text->mColor;
            EXPECT_GT(0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z, 0.7f) << object->mName;
        }
        EXPECT_GE(x0, left) << object->mName;
        EXPECT_LE(x1, right) << object->mName;
        EXPECT_GT(t.mZorder, board.mZorder) << object->mName;
    }
    EXPECT_EQ(lines, 3);
}
}
