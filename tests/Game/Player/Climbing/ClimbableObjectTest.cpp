/*
 * Checks how a touch on a climbable surface puts the player into a climb, and what happens to the
 * climb afterwards. The fixture builds surfaces far from the course and hands a made-up collision
 * event straight to their touch handler, so no real contact is needed. The tests then step the
 * game and read the player's state machine: the state name tells which climb began, and the
 * state's mSurface tells which object it holds on to. Visited states are cleared before the part
 * under test, so what is recorded later belongs to that part.
 */
#include "Game/Player/Climbing/ClimbableObject.h"

#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/States/CeilingClimbStates.h"
#include "Game/Player/States/WallClimbStates.h"

#include "Support/PlayerFixture.h"

#include <string>
#include <vector>

namespace
{
class ClimbableObjectTest : public PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        StartCourse();
        // Three steps let the course settle before the record of visited states is emptied.
        Steps(3);
        ClearVisits();
    }

    // A climbable far from everything, touched through its handler.
    GameObject* MakeSurface(Vec2 scale, const std::string& group = "ClimbableObj")
    {
        GameObject* surface = GameObjectManager::Instance().CreateObject("surface", true);
        // The distance keeps the surface from really colliding with the player, so Touch is the
        // one source of touches.
        surface->mTransform->mPosition = {5000.0f, 5000.0f};
        surface->mTransform->mScale = scale;
        surface->AddComponent<Collider>()->SetCollisionGroup(GetCollisionGroup(group));
        surface->AddComponent<ClimbableObject>();
        return surface;
    }

    // The surface goes in as collider A and the other object as collider B. The surface needs both
    // a Collider and a ClimbableObject, which MakeSurface adds. The event is a local and is gone
    // when this returns.
    void Touch(GameObject* surface, Collider* other)
    {
        OnCollisionStarted event;
        event.mColliderA = surface->GetComponent<Collider>();
        event.mColliderB = other;
        surface->GetComponent<ClimbableObject>()->OnTouch(&event);
    }

    Collider* PlayerCollider() const { return Player()->GetComponent<Collider>(); }
};

// One shape and the name of the state it should lead to; mLabel becomes the end of the test's
// name.
struct ShapeCase
{
    const char* mLabel;
    Vec2 mScale;
    const char* mState;
};

class ClimbableShapeTest : public ClimbableObjectTest, public ::testing::WithParamInterface<ShapeCase>
{
};

TEST_P(ClimbableShapeTest, TheShapeChoosesCeilingOrWall)
{
    const ShapeCase& c = GetParam();
    GameObject* surface = MakeSurface(c.mScale);
    Touch(surface, PlayerCollider());
    Step();
    EXPECT_EQ(StateName(), c.mState);
    // Each climb state has its own mSurface, so the state that was reached decides which one to
    // read.
    GameObject* remembered = StateName() == "HorizontalClimb_State"
                                 ? Machine()->GetState<PlayerSM::HorizontalClimb_State>()->mSurface.Get()
                                 : Machine()->GetState<PlayerSM::VerticalClimb_State>()->mSurface.Get();
    EXPECT_EQ(remembered, surface);
}

// Wide (300 by 100) gives the ceiling climb and tall (100 by 300) the wall climb. The square case
// fixes the tie: equal sides count as a ceiling.
INSTANTIATE_TEST_SUITE_P(Cases, ClimbableShapeTest,
                         ::testing::Values(ShapeCase{"Wide", {300, 100}, "HorizontalClimb_State"},
                                           ShapeCase{"Square", {100, 100}, "HorizontalClimb_State"},
                                           ShapeCase{"Tall", {100, 300}, "VerticalClimb_State"}),
                         [](const auto& info) { return std::string(info.param.mLabel); });

TEST_F(ClimbableObjectTest, OnlyThePlayersGroupStartsAClimb)
{
    // This is the tall shape that starts a wall climb for the player's collider, so the other
    // collider's group is what makes the difference here.
    GameObject* surface = MakeSurface({100, 300});
    GameObject* rock = GameObjectManager::Instance().CreateObject("rock", true);
    rock->mTransform->mPosition = {-5000.0f, 5000.0f};
    Collider* rockCollider = rock->AddComponent<Collider>();
    rockCollider->SetCollisionGroup(GetCollisionGroup("Floor"));
    Touch(surface, rockCollider);
    Steps(3);
    EXPECT_EQ(StateName(), "Idle_State");
}

TEST_F(ClimbableObjectTest, ATouchInTheSameClimbOnlyChangesTheSurface)
{
    GameObject* first = MakeSurface({400, 100});
    GameObject* second = MakeSurface({600, 100});
    Touch(first, PlayerCollider());
    Hold('D');
    Steps(3);
    ASSERT_EQ(StateName(), "HorizontalClimb_State");
    // The entry into the first climb is dropped from the record, so an empty list later means the
    // second touch entered no state at all.
    ClearVisits();
    Touch(second, PlayerCollider());
    Steps(3);
    EXPECT_TRUE(mVisited.empty()) << "no re-entry";
    EXPECT_EQ(Machine()->GetState<PlayerSM::HorizontalClimb_State>()->mSurface.Get(), second);
}
}

namespace
{
struct GoneCase
{
    const char* mLabel;
    Vec2 mScale;
};

class SurfaceGoneTest : public ClimbableObjectTest, public ::testing::WithParamInterface<GoneCase>
{
};

TEST_P(SurfaceGoneTest, AClimbWhoseSurfaceIsDestroyedFalls)
{
    GameObject* surface = MakeSurface(GetParam().mScale);
    Touch(surface, PlayerCollider());
    Steps(2);
    // The surface is killed while the climb still refers to it; the steps that follow give the
    // state time to notice and let go.
    surface->Kill();
    Steps(3);
    EXPECT_EQ(StateName(), "Falling_Jump_State");
    // The state name alone would not show a fall: gravity must be on again, and y must really drop
    // over the next three steps.
    EXPECT_TRUE(Body()->mAffectedByGravity);
    const float y = Position().y;
    Steps(3);
    EXPECT_LT(Position().y, y) << "and falls";
}

// The two shapes cover both climb states, since each has to handle the loss of its own surface.
INSTANTIATE_TEST_SUITE_P(Cases, SurfaceGoneTest,
                         ::testing::Values(GoneCase{"Ceiling", {300, 100}}, GoneCase{"Wall", {100, 300}}),
                         [](const auto& info) { return std::string(info.param.mLabel); });
}
