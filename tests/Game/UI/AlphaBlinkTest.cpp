/*
 * Steps an AlphaBlink by hand and reads back the alpha it leaves on the Renderable of the same
 * object. MakeObject has to run before Run, because it sets the mRenderable that Run reads. The
 * frame time is written straight into the shared FrameRateController, so no real frames pass.
 */
#include "Game/UI/AlphaBlink.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObjectManager.h"

#include "Support/EngineFixture.h"

#include <vector>

namespace
{
class AlphaBlinkTest : public EngineFixture
{
protected:
    // The alpha after each update with a fixed frame time.
    std::vector<float> Run(AlphaBlink* blink, float dt, int updates)
    {
        std::vector<float> alphas;
        FRC::FrameRateController::Instance().mDt = dt;
        for (int i = 0; i < updates; ++i)
        {
            blink->Update();
            alphas.push_back(mRenderable->mColor.w);
        }
        return alphas;
    }

    GameObject* MakeObject()
    {
        GameObject* object = GameObjectManager::Instance().CreateObject("blinker", true);
        mRenderable = object->AddComponent<Graphics::Renderable>();
        return object;
    }

    Graphics::Renderable* mRenderable = nullptr;
};

TEST_F(AlphaBlinkTest, TogglesEveryIntervalWhileActiveAndStopsWhereItWas)
{
    auto* blink = MakeObject()->AddComponent<AlphaBlink>();
    blink->mInterval = 0.15f;
    EXPECT_EQ(Run(blink, 0.1f, 2), (std::vector<float>{1.0f, 1.0f})) << "inactive: nothing";
    // The alpha changes on the third and the sixth update: two updates bring the count to 0.2, and
    // the one after flips the alpha and starts again.
    blink->mActive = true;
    // 0.1, 0.2 > 0.15: toggle and restart.
    EXPECT_EQ(Run(blink, 0.1f, 6), (std::vector<float>{1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}));
    // The count is at 0.2 again here, so one more active update would flip the alpha; this makes
    // the held value a real check.
    Run(blink, 0.1f, 2);
    blink->mActive = false;
    const float held = mRenderable->mColor.w;
    EXPECT_EQ(Run(blink, 0.1f, 4), (std::vector<float>(4, held)));
}

TEST_F(AlphaBlinkTest, WithoutARenderableItOnlyCounts)
{
    GameObject* object = GameObjectManager::Instance().CreateObject("bare", true);
    auto* blink = object->AddComponent<AlphaBlink>();
    blink->mActive = true;
    FRC::FrameRateController::Instance().mDt = 1.0f;
    blink->Update();
    blink->Update();
    EXPECT_FALSE(blink->mVisible);
}
}
