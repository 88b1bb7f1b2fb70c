/*
 * Exercises the camera from its defaults and projection matrices up to its per-frame follow
 * behaviour. The follow tests replace the global camera sources with lambdas that read file-level
 * variables, so a test steers the cursor, checkpoint and airborne state by plain assignment, then
 * calls Update and inspects the camera. In each frame the camera works out a follow point from
 * target and cursor and closes part of the gap to it, while walls, jumps, respawns and sudden
 * target moves change that path. Only a layer 1 camera with tracking, following and a target takes
 * part.
 */
#include "Engine/Graphics/GraphicsComponents/Camera.h"

#include "Engine/Core/Application.h"
#include "Engine/Objects/ComponentFactory.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Support/EngineFixture.h"

#include <json/json.h>

namespace
{
// Clip-space x, y of a world point.
Vec2 Project(const Mat4& m, Vec2 p)
{
    // Applies the first two rows of the matrix with the translation in column 3. There is no
    // divide by w, which is enough for a projection without perspective.
    return {m.At(0, 0) * p.x + m.At(0, 1) * p.y + m.At(0, 3), m.At(1, 0) * p.x + m.At(1, 1) * p.y + m.At(1, 3)};
}

class CameraTest : public EngineFixture
{
};

TEST_F(CameraTest, DefaultsAndTheRegisteredKey)
{
    auto component = ComponentFactory::Instance().CreateComponent("class Graphics::Camera");
    auto* camera = dynamic_cast<Graphics::Camera*>(component.get());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->m_name, "Camera");
    EXPECT_EQ(camera->mLayer, 2);
    EXPECT_TRUE(camera->mTrackTarget);
    EXPECT_TRUE(camera->mFollowEnabled);
    EXPECT_EQ(camera->mViewSize, (Vec2{2560, 1440}));
    EXPECT_EQ(camera->mBaseViewSize, (Vec2{2560, 1440}));
    EXPECT_EQ(camera->mScreenOffset, (Vec2{0, 0}));

    Json::Value data;
    data["mLayer"] = 1;
    camera->FromJson(data);
    EXPECT_EQ(camera->mLayer, 1);
    Json::Value out;
    camera->ToJson(out);
    // Only the layer is written out; the view sizes and follow switches do not go through JSON.
    EXPECT_EQ(out.getMemberNames(), std::vector<std::string>{"mLayer"});
}

TEST_F(CameraTest, WorldViewIsCentredOnThePositionAndScreenViewOnTheOrigin)
{
    Graphics::Camera camera;
    camera.mPosition = {1000, -500};
    camera.mViewSize = {2000, 1000};
    const Mat4 world = camera.ViewProjection(false);
    EXPECT_EQ(Project(world, {1000, -500}), (Vec2{0, 0}));
    // Half the view is 1000 x 500, so the upper right corner lies at (1000 + 1000, -500 + 500) =
    // (2000, 0) and maps to (1, 1).
    EXPECT_EQ(Project(world, {2000, 0}), (Vec2{1, 1}));
    EXPECT_EQ(Project(world, {0, -1000}), (Vec2{-1, -1}));

    // The screen view ignores both the position and the 2000 x 1000 view set above: its corner is
    // at half of 2560 x 1440.
    const Mat4 screen = camera.ViewProjection(true);
    EXPECT_EQ(Project(screen, {1280, 720}), (Vec2{1, 1}));
    EXPECT_EQ(Project(screen, {0, 0}), (Vec2{0, 0}));
}

TEST_F(CameraTest, UpdateSizesTheOwnerToTheViewAndReadsTheClientSize)
{
    GameObject* go = GameObjectManager::Instance().CreateObject("cam", true);
    auto* camera = go->AddComponent<Graphics::Camera>();
    // The owner already has the view's size when AddComponent returns, before the first Update.
    EXPECT_EQ(go->mTransform->mScale, (Vec2{2560, 1440}));
    camera->mViewSize = {100, 50};
    Application::Instance().mClientWidth = 640;
    camera->Update();
    EXPECT_EQ(go->mTransform->mScale, (Vec2{100, 50}));
    EXPECT_EQ(camera->mScreenSize.x, 640);
    // The application is a singleton, so the width is put back for the tests that run after this
    // one.
    Application::Instance().mClientWidth = 1280;
}
}

#include "Engine/Core/Globals.h"
#include "Engine/Graphics/GraphicsComponents/CameraSources.h"
#include "Engine/Graphics/LevelCameras.h"
#include "Engine/Levels/LevelHooks.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Platform/MessageBox.h"
#include "Support/PhysicsFixture.h"

namespace
{
// The source lambdas in SetUp capture nothing and read these variables when called, so a test can
// change them between frames.
Vec2 gCursor;
Vec2 gCheckpoint;
bool gAirborne = false;

class CameraFollowTest : public PhysicsFixture
{
protected:
    void SetUp() override
    {
        PhysicsFixture::SetUp();
        // The sources are global; TearDown puts this copy back so that the lambdas do not stay
        // installed for other tests.
        mSaved = Graphics::gCameraSources;
        Graphics::gCameraSources.mCursorWorldPosition = [] { return gCursor; };
        Graphics::gCameraSources.mLastCheckpointPosition = [] { return gCheckpoint; };
        Graphics::gCameraSources.mTargetAirborne = [] { return gAirborne; };
        gCursor = {0, 0};
        gAirborne = false;
        GameObject* cameraObject = GameObjectManager::Instance().CreateObject("mainCamera", true);
        mCamera = cameraObject->AddComponent<Graphics::Camera>();
        mCamera->mLayer = 1;
        mPlayer = GameObjectManager::Instance().CreateObject("player", true);
        mCamera->mTarget = mPlayer->mTransform;
    }

    void TearDown() override
    {
        Graphics::gCameraSources = mSaved;
        PhysicsFixture::TearDown();
    }

    // Returns a reference into the player's transform, so assigning to it moves the target.
    Vec2& Target() { return mPlayer->mTransform->mPosition; }
    Vec2 Owner() const { return mCamera->mOwner->mTransform->mPosition; }

    Graphics::CameraSources mSaved;
    Graphics::Camera* mCamera = nullptr;
    GameObject* mPlayer = nullptr;
};

TEST_F(CameraFollowTest, ClosesTenPercentOfTheDistanceEachFrame)
{
    Target() = {100, -200};
    // With the cursor on the target there is no lean, so the follow point is the target itself.
    gCursor = Target();
    // Each step adds a tenth of what is left of 100: 0 + 10 = 10, 10 + 9 = 19, 19 + 8.1 = 27.1,
    // 27.1 + 7.29 = 34.39. The y values are -2 times these because the target is at (100, -200).
    const float expectedX[] = {10.0f, 19.0f, 27.1f, 34.39f};
    for (float x : expectedX)
    {
        mCamera->Update();
        EXPECT_NEAR(mCamera->mPosition.x, x, 1e-3f);
        EXPECT_NEAR(mCamera->mPosition.y, x * -2.0f, 1e-3f);
        EXPECT_EQ(Owner(), mCamera->mPosition);
    }
}

// A case names at most one wall flag through a pointer to member; nullptr leaves the camera free.
struct LookAheadCase
{
    const char* label;
    bool Graphics::Camera::*blocked;
    bool paused;
    float followX;
};

class CameraLookAheadTest : public CameraFollowTest, public ::testing::WithParamInterface<LookAheadCase>
{
};

TEST_P(CameraLookAheadTest, LeansTowardTheCursor)
{
    // The target stays at the origin, so the whole of mFollowPoint is lean. With the cursor 300
    // away it is 20 when free, 30 when any one wall blocks, even a vertical one, and 0 while
    // paused.
    gCursor = {300, 0};
    if (GetParam().blocked)
        mCamera->*GetParam().blocked = true;
    gGamePaused = GetParam().paused;
    mCamera->Update();
    // Reads the follow point and not mPosition, which would have covered only a tenth of the way
    // after one frame.
    EXPECT_NEAR(mCamera->mFollowPoint.x, GetParam().followX, 1e-4f);
    EXPECT_EQ(mCamera->mFollowPoint.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraLookAheadTest,
                         ::testing::Values(LookAheadCase{"Free", nullptr, false, 20},
                                           LookAheadCase{"BlockedLeft", &Graphics::Camera::mBlockedLeft, false, 30},
                                           LookAheadCase{"BlockedUp", &Graphics::Camera::mBlockedUp, false, 30},
                                           LookAheadCase{"BlockedRight", &Graphics::Camera::mBlockedRight, false, 30},
                                           LookAheadCase{"BlockedDown", &Graphics::Camera::mBlockedDown, false, 30},
                                           LookAheadCase{"Paused", nullptr, true, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// Switches off one condition at a time with the target far away. The position is checked after all
// three updates, so movement in any of them would show.
TEST_F(CameraFollowTest, OnlyTheTrackingPlayLayerCameraFollows)
{
    Target() = {1000, 1000};
    mCamera->mLayer = 2;
    mCamera->Update();
    mCamera->mLayer = 1;
    mCamera->mTrackTarget = false;
    mCamera->Update();
    mCamera->mTrackTarget = true;
    mCamera->mFollowEnabled = false;
    mCamera->Update();
    EXPECT_EQ(mCamera->mPosition, (Vec2{0, 0}));
    mCamera->mFollowEnabled = true;
    mCamera->mTarget = nullptr;
    mCamera->Update();
    EXPECT_EQ(mCamera->mPosition, (Vec2{0, 0})) << "no target: the camera stays";
}

TEST_F(CameraFollowTest, GivesItselfAFloatingBodyAndAViewSizedColliderInTheCameraGroup)
{
    mCamera->mViewSize = {1280, 720};
    mCamera->Update();
    auto* body = mCamera->mOwner->GetComponent<RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isStatic);
    EXPECT_FALSE(body->mAffectedByGravity);
    Collider* collider = ColliderOf(mCamera->mOwner);
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->mGroup.mName, "cameracollisiongroup");
    EXPECT_EQ(collider->GetWorldBox().mSize, (Vec2{1280, 720}));
    // A second Update must find the body and collider already there and not add them again.
    mCamera->Update();
    EXPECT_EQ(mCamera->mOwner->mComponents.size(), 5u) << "body, collider and its line renderer added once";
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
}

TEST_F(CameraFollowTest, StopsAtACameraWallAndLetsGoWhenTheTargetComesBack)
{
    StartLevel("");
    // The groups are cleared before they are set up, so the level's collision groups start from an
    // empty set.
    ClearCollisionGroups();
    SetUpLevelCollisionGroups();
    // The wall's left face is at x = 3950; the view is 2560 wide.
    MakeBox("wall", {4000, 0}, {100, 4000}, true, "LeftRightCollisionGroup");
    // The ceiling's lower face is at 2950, far above the view's top edge at 720, so mBlockedUp
    // must stay false although a box of that group exists.
    MakeBox("ceiling", {0, 3000}, {20000, 100}, true, "TopDownCollisionGroup");
    // The target ends at 300 * 25 = 7500, well past the wall.
    for (int frame = 0; frame < 300; ++frame)
    {
        Target().x += 25.0f;
        RunFrames(1);
    }
    ASSERT_TRUE(mCamera->mBlockedRight);
    EXPECT_FALSE(mCamera->mBlockedUp || mCamera->mBlockedDown || mCamera->mBlockedLeft);
    // The view's right edge is 1280 from its centre, so it meets the face at 3950 when the camera
    // is at 2670.
    EXPECT_NEAR(mCamera->mLockX, 3950.0f - 1280.0f, 1.0f) << "locked where the view touches the wall";
    // Each frame it starts from the lock and closes only a tenth toward the target.
    EXPECT_LE(mCamera->mPosition.x, mCamera->mLockX + (Target().x - mCamera->mLockX) * 0.1f + 1e-2f);
    // From the lock at 2670, a tenth of the way to 7500 gives 2670 + 483 = 3153, which stays below
    // this bound.
    EXPECT_LT(mCamera->mPosition.x, 3400.0f) << "the target is at " << Target().x;

    Target() = {0, 0};
    // Easing alone leaves 0.9 to the power 120 of the distance, far less than the tolerance of 1,
    // provided the wall lets go.
    RunFrames(120);
    EXPECT_FALSE(mCamera->mBlockedRight);
    EXPECT_NEAR(mCamera->mPosition.x, 0.0f, 1.0f);
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
}

TEST_F(CameraFollowTest, RespawnPutsThePlayCameraOnTheCheckpointAndClearsTheWalls)
{
    GameObject* background = GameObjectManager::Instance().CreateObject("cameraLayer2", true);
    auto* other = background->AddComponent<Graphics::Camera>();
    other->mLayer = 2;
    other->mBlockedUp = true;
    gCheckpoint = {500, 250};
    // Sets all four flags so that a respawn which cleared only some of them would fail
    // AnyWallBlocks.
    mCamera->mBlockedLeft = mCamera->mBlockedUp = mCamera->mBlockedRight = mCamera->mBlockedDown = true;
    OnPlayerRespawn respawn;
    // The results are read straight after this call, so the cameras must have handled the respawn
    // before Broadcast returns.
    EventDispatcher::Instance().Broadcast(&respawn);
    EXPECT_EQ(mCamera->mPosition, gCheckpoint);
    EXPECT_EQ(mCamera->mFollowPoint, gCheckpoint);
    EXPECT_EQ(Owner(), gCheckpoint);
    EXPECT_FALSE(mCamera->AnyWallBlocks());
    EXPECT_EQ(other->mPosition, (Vec2{0, 0}));
    EXPECT_TRUE(other->mBlockedUp) << "only the play layer's camera responds";
}

// The target's own steps are carried, so only the lean and a landing are smoothed.
TEST_F(CameraFollowTest, GoesAlongWithTheTargetAndHasNothingLeftToCatchUpWhenItStops)
{
    // Lets the camera see the target at its starting place, so the first step in the loop counts
    // as a move from there.
    mCamera->Update();
    for (int frame = 0; frame < 40; ++frame)
    {
        Target() += Vec2{12.0f, 3.0f};
        gCursor = Target();
        mCamera->Update();
        EXPECT_NEAR(mCamera->mPosition.x, Target().x, 1e-2f);
        EXPECT_NEAR(mCamera->mPosition.y, Target().y, 1e-2f);
    }
    // A cut (a respawn, a teleport) is not carried: the view is placed or eases there.
    Target() += Vec2{1000.0f, 0.0f};
    gCursor = Target();
    mCamera->Update();
    // The jump of 1000 is only eased: one frame covers a tenth, 100, and leaves the camera 900
    // behind.
    EXPECT_NEAR(mCamera->mPosition.x, Target().x - 900.0f, 1e-2f);
}

TEST_F(CameraFollowTest, HoldsItsHeightThroughAJumpAndReCentresOnLanding)
{
    // The cursor rests at the height the view centres on: no lean.
    gCursor = {0, 500};
    Target() = {0, 500};
    mCamera->mPosition = mCamera->mFollowPoint = {0, 500};
    // One grounded frame at 500 gives the camera the height it has to hold during the jump.
    mCamera->Update();
    gAirborne = true;
    // Up 280 and back down: the view stays level.
    for (float y : {100.0f, 200.0f, 280.0f, 200.0f, 100.0f, 0.0f})
    {
        Target().y = 500.0f + y;
        mCamera->Update();
        EXPECT_EQ(mCamera->mPosition.y, 500.0f) << "at " << y;
    }
    // Landing 200 higher: eased toward, not jumped.
    Target().y = 700.0f;
    // Still airborne at 700, so the height is held for this frame and the easing starts only after
    // the landing.
    mCamera->Update();
    gAirborne = false;
    gCursor = {0, 700};
    mCamera->Update();
    // The first grounded frame closes a tenth of the 200: 500 + 20 = 520.
    EXPECT_NEAR(mCamera->mPosition.y, 520.0f, 1e-2f);
    for (int frame = 0; frame < 100; ++frame)
        mCamera->Update();
    // Easing alone would still be about 0.005 short after 100 frames (180 times 0.9 to the power
    // 100), so exact equality needs the last small gap to be closed outright.
    EXPECT_EQ(mCamera->mPosition.y, 700.0f) << "settles exactly";

    // A fall below the take-off height is followed at once.
    gAirborne = true;
    // Takes off from 700, which becomes the height that the fall is measured against.
    mCamera->Update();
    Target().y = 400.0f;
    mCamera->Update();
    EXPECT_LT(mCamera->mPosition.y, 700.0f - 20.0f);
    // The held height no longer stays at 700 but comes down with the target, ending 24 above its
    // new height of 400.
    EXPECT_NEAR(mCamera->mAnchorY, 424.0f, 1e-2f);
}
}
