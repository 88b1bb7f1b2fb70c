/*
 * Follows the camouflage fly from the catch to its launch and its return. A click on the fly
 * brings it in by tongue; once its mode is 3 the camouflage component is active, and the next step
 * sets the global flag and the alphas. A further click sends the fly out instead of a tongue. The
 * tests read the component, the global flag, the state machine's reference and FlyingFly, which
 * have to change together.
 */
#include "Game/Player/Head/CamouflageComponent.h"

#include "Engine/Physics/Transform2D.h"
#include "Game/Player/Head/CamouflageActive.h"
#include "Game/Player/Head/FlyComponent.h"
#include "Game/Player/Head/HeadComponent.h"
#include "Game/Player/Respawn/RespawnPlayer.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/Player/Tongue/TongueInput.h"
#include "Game/UI/AlphaBlink.h"

#include "Support/TongueFixture.h"

namespace
{
class CamouflageComponentTest : public TongueFixture
{
protected:
    void SetUp() override
    {
        TongueFixture::SetUp();
        StartTongueCourse();
    }

    GameObject* Fly() const { return Object("camouflage fly"); }

    void CatchTheFly()
    {
        Click(PositionOf("camouflage fly"));
        ASSERT_TRUE(RunUntil([&] { return Fly()->mMode == 3; }, 40));
    }
};

TEST_F(CamouflageComponentTest, TheDeliveredFlyMakesThePlayerHalfSeen)
{
    CatchTheFly();
    EXPECT_TRUE(Player()->GetComponent<CamouflageComponent>()->mActive);
    Step();
    EXPECT_TRUE(CamouflageActive);
    EXPECT_FLOAT_EQ(AlphaOf("player"), 0.5f);
    EXPECT_FLOAT_EQ(AlphaOf("PlayerHead"), 0.5f);
    EXPECT_EQ(Machine()->mCamouflageFly.Get(), Fly());
}

TEST_F(CamouflageComponentTest, AClickLaunchesTheFlyInsteadOfATongue)
{
    CatchTheFly();
    // The first tongue must be gone, or the check for no tongue after the next click would find
    // the old one.
    ASSERT_TRUE(RunUntilTongueGone(20));
    Steps(25);
    const Vec2 headPoint = Player()->GetComponent<HeadComponent>()->mHeadPoint;
    Click({1000.0f, 130.0f});
    EXPECT_FALSE(Tongue()) << "no tongue from that click";
    EXPECT_FALSE(CamouflageActive) << "ended in the same frame";
    EXPECT_EQ(Fly()->mMode, 0);
    EXPECT_EQ(Fly()->mTransform->mScale, (Vec2{80.0f, 60.0f}));
    EXPECT_EQ(FlyingFly.Get(), Fly());
    EXPECT_FALSE(Machine()->mCamouflageFly);
    // The flight is measured from 30 units right of the head point saved before the click; 13
    // steps of 20 add 260, so the fly ends about 290 from that point.
    const float start = headPoint.x + 30.0f;
    Steps(20);
    EXPECT_NEAR(Fly()->mTransform->mPosition.x, start + 13 * 20.0f, 25.0f) << "13 steps of 20, then hovering";
    EXPECT_FALSE(FlyingFly);
}

TEST_F(CamouflageComponentTest, BlinkingAfterAHitKeepsTheAlphasAlone)
{
    // Both effects are switched on by hand, so a single step shows which one decides the alpha.
    auto* blink = Player()->AddComponent<AlphaBlink>();
    blink->mActive = true;
    Player()->GetComponent<CamouflageComponent>()->mActive = true;
    Step();
    EXPECT_FALSE(CamouflageActive);
    EXPECT_NE(AlphaOf("player"), 0.5f);
}

TEST_F(CamouflageComponentTest, ALaunchedFlyGoesThroughAPipeOnceUntilTheRespawn)
{
    CatchTheFly();
    ASSERT_TRUE(RunUntilTongueGone(20));
    Place({-1000.0f, 90.0f});
    Steps(25);
    // The click is 30 to the right and 910 above the player's position, so the fly leaves almost
    // straight up.
    Click({-970.0f, 1000.0f});
    auto* fly = Fly()->GetComponent<FlyComponent>();
    ASSERT_TRUE(RunUntil([&] { return fly->mTeleported; }, 13));
    EXPECT_NEAR(Fly()->mTransform->mPosition.x, 2000.0f + 125.0f, 5.0f) << "just outside the exit";
    Steps(20);

    // The fly is put back on the pipe by hand. Another passage would take it to x 2125 or so, so
    // an x below zero shows that it stayed.
    Fly()->mTransform->mPosition = PositionOf("pipe");
    Steps(2);
    EXPECT_LT(Fly()->mTransform->mPosition.x, 0.0f) << "a second pipe does nothing";

    RespawnPlayer();
    EXPECT_FALSE(fly->mTeleported);
    EXPECT_EQ(Fly()->mTransform->mPosition, fly->InitialPosition);
}
}
