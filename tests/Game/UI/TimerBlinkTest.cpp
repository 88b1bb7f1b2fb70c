/*
 * Steps the blink component by hand with a fixed frame time of 0.01 s and reads the picture's
 * alpha after each update, so phase lengths can be counted in updates.
 */
#include "Game/UI/TimerBlink.h"

#include "Engine/Core/FrameRateController.h"
#include "Support/UiFixture.h"

#include <vector>

namespace
{
class TimerBlinkTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        GameObject* object = GameObjectManager::Instance().CreateObject("sign", true);
        mRenderable = object->AddComponent<Graphics::Renderable>();
        mBlink = object->AddComponent<TimerBlink>();
        FRC::FrameRateController::Instance().mDt = 0.01;
    }

    // The alpha after each of count updates.
    std::vector<float> Run(int count)
    {
        std::vector<float> alphas;
        for (int i = 0; i < count; ++i)
        {
            mBlink->Update();
            alphas.push_back(mRenderable->mColor.w);
        }
        return alphas;
    }

    Graphics::Renderable* mRenderable = nullptr;
    TimerBlink* mBlink = nullptr;
};

TEST_F(TimerBlinkTest, HoldsEachPhaseForItsEntryAndStartsOverAfterTheLast)
{
    mBlink->blinks = {0.1f, 0.5f};
    mBlink->mActive = true;
    // One round lasts 0.1 + 0.5 = 0.6 s, so 1.4 s of updates holds two full rounds and the three
    // toggles needed below.
    const std::vector<float> alphas = Run(140);
    // Toggles come on the update after the timer passes the entry.
    std::vector<int> toggles;
    for (size_t i = 1; i < alphas.size(); ++i)
        if (alphas[i] != alphas[i - 1])
            toggles.push_back(static_cast<int>(i));
    ASSERT_GE(toggles.size(), 3u);
    EXPECT_FLOAT_EQ(alphas[0], 1.0f);
    // Index i holds the alpha after update i + 1, so a first toggle at index 11 would mean twelve
    // updates, or 0.12 s. The tolerance of 0.021 allows two steps plus rounding.
    const int firstVisible = toggles[0] + 1;
    const int hidden = toggles[1] - toggles[0];
    const int secondVisible = toggles[2] - toggles[1];
    EXPECT_NEAR(firstVisible * 0.01, 0.1, 0.021) << "visible for about 0.1 s";
    EXPECT_NEAR(hidden * 0.01, 0.5, 0.021) << "then hidden for about 0.5 s";
    EXPECT_EQ(secondVisible, toggles[0] + 1) << "then the first entry again";
    EXPECT_FLOAT_EQ(alphas[toggles[0]], 0.0f);
}

TEST_F(TimerBlinkTest, StaysStillWhenInactiveOrWithoutEntries)
{
    // mActive is left at its initial value here, and twenty updates would pass the 0.01 s entry
    // many times over.
    mBlink->blinks = {0.01f};
    for (float alpha : Run(20))
        ASSERT_FLOAT_EQ(alpha, 1.0f);
    mBlink->blinks.clear();
    mBlink->mActive = true;
    for (float alpha : Run(20))
        ASSERT_FLOAT_EQ(alpha, 1.0f);
}
}
