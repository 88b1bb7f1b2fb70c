/*
 * Steps a rigid body by calling Update directly and checks its velocity, position, accumulated
 * acceleration and mass. The fixture puts a new body on an object and sets the shared frame time
 * to 1/60 s; a test then changes only the fields it is about. Motion is integrated over a fixed
 * 0.016 s whatever the frame time, except that a frame time of zero skips it, and the expected
 * numbers follow from that step. The last tests cover killing the body and its JSON form.
 */
#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Globals.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"

#include "Support/PhysicsFixture.h"

namespace
{
class RigidBodyTest : public PhysicsFixture
{
protected:
    void SetUp() override
    {
        PhysicsFixture::SetUp();
        FRC::FrameRateController::Instance().mDt = 1.0 / 60.0;
        // The object is created with its transform, which Update moves and Position() reads.
        mObject = GameObjectManager::Instance().CreateObject("body", true);
        mBody = mObject->AddComponent<RigidBody>();
    }

    Vec2 Position() const { return mObject->mTransform->mPosition; }

    GameObject* mObject = nullptr;
    RigidBody* mBody = nullptr;
};

// isStatic is left alone here, so the test relies on a new body being static. Three updates show
// that no motion builds up from the velocity or the acceleration.
TEST_F(RigidBodyTest, StaticBodyLosesItsMassAndNeverMoves)
{
    mBody->mVelocity = {300.0f, 200.0f};
    mBody->mAcceleration = {1000.0f, 0.0f};
    for (int i = 0; i < 3; ++i)
        mBody->Update();
    EXPECT_EQ(mBody->mInvMass, 0.0f);
    EXPECT_EQ(Position(), (Vec2{0.0f, 0.0f}));
}

TEST_F(RigidBodyTest, FallingFromRestForOneFixedStep)
{
    mBody->isStatic = false;
    mBody->mInvMass = 0.25f; // gravity is a weight: the mass does not change the fall
    mObject->mTransform->mPosition = {5.0f, 100.0f};
    FRC::FrameRateController::Instance().mDt = 0.5; // a long frame still integrates 0.016 s
    mBody->Update();
    // Velocity is stepped first and the position then uses the new velocity: -500 * 0.016 = -8,
    // then -8 * 0.016 = -0.128. Using the old velocity would leave y at 100.
    EXPECT_NEAR(mBody->mVelocity.y, -8.0f, 1e-4f);
    EXPECT_NEAR(Position().y, 100.0f - 0.128f, 1e-4f);
    EXPECT_EQ(mBody->mPrevPosition, (Vec2{5.0f, 100.0f}));
    // The acceleration is used up by the step, so a force has to be added again for each update.
    EXPECT_EQ(mBody->mAcceleration, (Vec2{0.0f, 0.0f}));
}

TEST_F(RigidBodyTest, ImpulseChangesVelocityByImpulseTimesInverseMassTimesStep)
{
    mBody->isStatic = false;
    mBody->mInvMass = 0.0f; // a dynamic body read with no mass behaves as mass 1
    mBody->mAffectedByGravity = false;
    mBody->mAcceleration.y += 110000.0f;
    mBody->Update();
    EXPECT_EQ(mBody->mInvMass, 1.0f);
    // 110000 * 1 * 0.016 = 1760. With the inverse mass left at 0 the impulse would have no effect.
    EXPECT_NEAR(mBody->mVelocity.y, 1760.0f, 1e-2f);
}

// Restitution counts only for a bouncy body: 0.5 is kept, 0 means unset and becomes 1, and a body
// that is not bouncy has its 0.7 replaced by 0.
struct RestitutionCase
{
    bool isBouncy;
    float restitution;
    float expected;
};

class RigidBodyRestitutionTest : public RigidBodyTest, public ::testing::WithParamInterface<RestitutionCase>
{
};

TEST_P(RigidBodyRestitutionTest, IsNormalisedOnUpdate)
{
    mBody->isBouncy = GetParam().isBouncy;
    mBody->mRestitution = GetParam().restitution;
    mBody->Update();
    EXPECT_EQ(mBody->mRestitution, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RigidBodyRestitutionTest,
                         ::testing::Values(RestitutionCase{true, 0.5f, 0.5f}, RestitutionCase{true, 0.0f, 1.0f},
                                           RestitutionCase{false, 0.7f, 0.0f}));

TEST_F(RigidBodyTest, ZeroFrameTimeKeepsTheAccumulatedAcceleration)
{
    mBody->isStatic = false;
    mBody->mVelocity = {10.0f, 0.0f};
    mBody->mAcceleration = {50.0f, 0.0f};
    // A step of 0.016 s would have moved x by at least 0.16 and cleared the acceleration, so the
    // checks below show that no step ran.
    FRC::FrameRateController::Instance().mDt = 0.0;
    mBody->Update();
    EXPECT_EQ(Position(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(mBody->mVelocity, (Vec2{10.0f, 0.0f}));
    // The weight was still added and waits for the next step.
    EXPECT_NEAR(mBody->mAcceleration.y, -5000.0f, 1e-2f);
    EXPECT_EQ(mBody->mAcceleration.x, 50.0f);
}

TEST_F(RigidBodyTest, PausedBodyGetsNoGravityButStillMoves)
{
    mBody->isStatic = false;
    mBody->mVelocity = {100.0f, 0.0f};
    gGamePaused = true;
    mBody->Update();
    EXPECT_EQ(mBody->mVelocity, (Vec2{100.0f, 0.0f}));
    // 100 * 0.016 = 1.6: the pause holds back the weight, not the integration.
    EXPECT_NEAR(Position().x, 1.6f, 1e-5f);
}

TEST_F(RigidBodyTest, KilledBodyKillsItsColliderInTheLatePass)
{
    auto* collider = mObject->AddComponent<Collider>();
    // Kill does not reach the collider at once. The collider follows in the late pass, and the
    // object that holds both stays alive.
    mBody->Kill();
    EXPECT_TRUE(collider->mAlive);
    GameObjectManager::Instance().LateUpdateAll();
    EXPECT_FALSE(collider->mAlive);
    EXPECT_TRUE(mObject->mAlive);
}

TEST_F(RigidBodyTest, PropertiesReadFromALevelEntry)
{
    Json::Value data;
    data["mVelocity"][0] = 3.0f;
    data["mVelocity"][1] = 4.0f;
    data["isStatic"] = false;
    data["mInvMass"] = 0.5f;
    data["isBouncy"] = true;
    RigidBody body;
    body.FromJson(data);
    EXPECT_EQ(body.mVelocity, (Vec2{3.0f, 4.0f}));
    EXPECT_FALSE(body.isStatic);
    EXPECT_EQ(body.mInvMass, 0.5f);
    EXPECT_TRUE(body.isBouncy);
    // Missing keys read as zero, false or empty.
    EXPECT_EQ(body.mGravity, (Vec2{0.0f, 0.0f}));
    // A new body does feel gravity, as the falling test relies on, so a missing key overwrites the
    // default instead of keeping it.
    EXPECT_FALSE(body.mAffectedByGravity);
    Json::Value written;
    body.ToJson(written);
    // All ten properties are written, though only four keys were read.
    EXPECT_EQ(written.getMemberNames().size(), 10u);
    EXPECT_EQ(written["mInvMass"].asFloat(), 0.5f);
}
}
