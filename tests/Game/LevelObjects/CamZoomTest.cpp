/*
 * Checks the zone that pulls the play camera out to a wider view when the player visits it, either
 * for set times or until the player passes a line. MakeZone builds the zone, EnterAndLeave plays
 * one visit, and the tests then let time run and read the layer 1 camera, mActive and the input
 * lock. A cooldown holds the zone back, so a test either waits it out or writes mSinceLastZoom
 * before the visit.
 */
#include "Game/LevelObjects/CamZoom.h"

#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"

#include "Support/LevelObjectsFixture.h"

namespace
{
class CamZoomTest : public LevelObjectsFixture
{
protected:
    CamZoom* MakeZone(bool stand)
    {
        StartLevelObjects();
        Steps(2);
        GameObject* zone = MakeStaticBox("zone", {0, 90}, {200, 200}, "TriggerOnCollision", true);
        auto* zoom = zone->AddComponent<CamZoom>();
        zoom->end_pos = {2000, 800};
        zoom->timerZoomOut = 1.0f;
        zoom->timerStand = 2.0f;
        zoom->timerZoomIn = 1.0f;
        zoom->forTheScale = 5000.0f;
        zoom->greaterAxis = true;
        zoom->stand = stand;
        Step();
        return zoom;
    }
    // The player enters the zone and leaves it again.
    void EnterAndLeave(CamZoom* zoom)
    {
        Touch(Player(), zoom->mOwner);
        // The end of the contact is built by hand and handed to the zone's own events, so the
        // visit ends without the player having to move.
        OnCollisionEnded ended;
        ended.mColliderA = Player()->GetComponent<Collider>();
        ended.mColliderB = zoom->mOwner->GetComponent<Collider>();
        zoom->mOwner->mEvents.Receive(&ended);
    }
    static Graphics::Camera* Camera() { return GraphicsSystem::Instance().GetLayerCamera(1); }
};

TEST_F(CamZoomTest, ZoomsOutToTheWiderViewHoldsAndComesBackThenCoolsDown)
{
    CamZoom* zoom = MakeZone(false);
    ASSERT_NE(Camera(), nullptr);
    ASSERT_EQ(Camera()->mViewSize, (Vec2{2560, 1440}));
    EnterAndLeave(zoom);
    EXPECT_FALSE(zoom->mActive) << "no zoom within 10 s of the level's start";
    zoom->mTouchCount = 0;
    Seconds(4.1f);
    EnterAndLeave(zoom);
    ASSERT_TRUE(zoom->mActive);
    // The width becomes 5000 and the height keeps the 2560 x 1440 shape: 5000 * 1440 / 2560 =
    // 2812.5.
    EXPECT_EQ(zoom->mZoomView, (Vec2{5000, 2812.5f}));

    // The zoom takes 1 s out, 2 s of holding and 1 s back. The checks fall at about 1.02 s (fully
    // out), 2.92 s (still holding) and 4.12 s (back and released).
    Seconds(1.02f);
    EXPECT_NEAR(Camera()->mViewSize.x, 5000.0f, 1.0f);
    EXPECT_NEAR(Camera()->mViewSize.y, 2812.5f, 1.0f);
    EXPECT_NEAR(Camera()->mPosition.x, 2000.0f, 1.0f);
    EXPECT_NEAR(Camera()->mPosition.y, 800.0f, 1.0f);
    EXPECT_TRUE(Machine()->mInputLocked);
    EXPECT_FALSE(Camera()->mFollowEnabled);

    Seconds(1.9f);
    EXPECT_NEAR(Camera()->mViewSize.x, 5000.0f, 1.0f) << "holding";
    EXPECT_NEAR(Camera()->mPosition.x, 2000.0f, 1.0f);

    Seconds(1.2f);
    EXPECT_FALSE(zoom->mActive);
    EXPECT_NEAR(Camera()->mViewSize.x, 2560.0f, 1.0f);
    EXPECT_NEAR(Camera()->mViewSize.y, 1440.0f, 1.0f);
    EXPECT_FALSE(Machine()->mInputLocked);
    EXPECT_TRUE(Camera()->mFollowEnabled);

    EnterAndLeave(zoom);
    EXPECT_FALSE(zoom->mActive) << "cooling down";
    // The zoom ended about 0.1 s before the previous checks, so 9 s more stays under the 10 s wait
    // and a further 1.1 s goes past it.
    Seconds(9.0f);
    EnterAndLeave(zoom);
    EXPECT_FALSE(zoom->mActive);
    Seconds(1.1f);
    EnterAndLeave(zoom);
    EXPECT_TRUE(zoom->mActive) << "10 s after the last zoom ended";
}

// One case with a single line to pass. The other line is 0 and must not count: in the second case
// the player waits at x 400, already beyond xLine 0, and the camera still has to hold.
struct StandLine
{
    float xLine;
    float yLine;
    Vec2 start;
    Vec2 before;
    Vec2 past;
};

class CamZoomStandTest : public CamZoomTest, public ::testing::WithParamInterface<StandLine>
{
};

TEST_P(CamZoomStandTest, StandModeHoldsUntilThePlayerPassesTheLineThenGlidesBack)
{
    CamZoom* zoom = MakeZone(true);
    zoom->XtoGoBack = GetParam().xLine;
    zoom->YtoGoBack = GetParam().yLine;
    zoom->mSinceLastZoom = 11.0f;
    Place(GetParam().start);
    Step();
    EnterAndLeave(zoom);
    Seconds(1.1f);
    EXPECT_FALSE(Machine()->mInputLocked) << "stand mode gives the control back";
    EXPECT_FALSE(Camera()->mTrackTarget);
    Place(GetParam().before);
    Seconds(2.0f);
    EXPECT_NEAR(Camera()->mPosition.x, 2000.0f, 1.0f) << "the camera stays at end_pos";
    EXPECT_NEAR(Camera()->mViewSize.x, 5000.0f, 1.0f);

    Place(GetParam().past);
    // Half of the 1 s glide: at a steady pace the width would be near (5000 + 2560) / 2 = 3780,
    // under the 4000 asked for.
    Seconds(0.5f);
    EXPECT_LT(Camera()->mViewSize.x, 4000.0f);
    EXPECT_TRUE(Machine()->mInputLocked) << "frozen while the camera glides back";
    Seconds(0.6f);
    EXPECT_FALSE(zoom->mActive);
    EXPECT_TRUE(Camera()->mTrackTarget);
    EXPECT_NEAR(Camera()->mViewSize.x, 2560.0f, 1.0f);
    EXPECT_FALSE(Machine()->mInputLocked);
}

// For the y line the player stands on the door's top (y 400) until it drops to the floor.
INSTANTIATE_TEST_SUITE_P(Lines, CamZoomStandTest,
                         ::testing::Values(StandLine{3000.0f, 0.0f, {0, 90}, {2000, 90}, {3000, 90}},
                                           StandLine{0.0f, 300.0f, {400, 500}, {400, 500}, {2000, 90}}));

TEST_F(CamZoomTest, ARespawnEndsStandModeAndReArmsTheZone)
{
    CamZoom* zoom = MakeZone(true);
    zoom->XtoGoBack = 3000.0f;
    zoom->mSinceLastZoom = 11.0f;
    EnterAndLeave(zoom);
    Seconds(1.1f);
    OnPlayerRespawn respawn;
    EventDispatcher::Instance().Broadcast(&respawn);
    EXPECT_FALSE(zoom->mActive);
    EXPECT_EQ(zoom->mTouchCount, 0);
    EXPECT_TRUE(Camera()->mTrackTarget);
    // Only 2.1 s pass after the respawn, far less than the 10 s wait, so the next visit can
    // succeed only if the respawn lifted that wait.
    Seconds(2.1f);
    EXPECT_NEAR(Camera()->mViewSize.x, Camera()->mBaseViewSize.x, 1.0f) << "the view eases back";
    EnterAndLeave(zoom);
    EXPECT_TRUE(zoom->mActive) << "a zoom may start again at once";
}
}
