/*
 * Checks what happens when the tongue is shot into a pipe: a fake tongue carries on from the exit
 * while the real one waits, then the catch is brought home. The fixture puts the player below the
 * pipe, and the tests click straight up and poll for the fake tongue.
 */
#include "Game/Player/Tongue/Pipe.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/Player/Tongue/FakeTongue.h"
#include "Game/Player/Tongue/TongueComponent.h"
#include "Game/Player/Tongue/TongueInput.h"

#include "Support/TongueFixture.h"

namespace
{
// The pipe's underside is 150 above the head point: the tongue meets it after 140 of travel.
class PipeTest : public TongueFixture
{
protected:
    void SetUp() override
    {
        TongueFixture::SetUp();
        StartTongueCourse();
        Place({-1000.0f, 90.0f});
        Steps(2);
    }

    // Null covers both no object and no component, so tests can poll this while the fake tongue
    // comes and goes.
    FakeTongue* Fake() const
    {
        GameObject* object = Object("FakeTongue");
        return object ? object->GetComponent<FakeTongue>() : nullptr;
    }
};

class PipeLengthTest : public PipeTest, public ::testing::WithParamInterface<std::pair<bool, float>>
{
};

TEST_P(PipeLengthTest, TheFakeTongueGetsWhatWasLeftOrTheFullLengthWithTheCheat)
{
    const auto [longer, length] = GetParam();
    LongerPipeTongueEnabled = longer;
    Click({-1000.0f, 1000.0f});
    ASSERT_TRUE(RunUntil([&] { return Fake() != nullptr; }, 10));
    EXPECT_FLOAT_EQ(TongueOf()->mTravelled, 140.0f);
    // The full length is 500: without the cheat 500 - 140 = 360 is left, with it the 140 already
    // travelled is not taken off.
    EXPECT_FLOAT_EQ(Fake()->mMaxLength, length);
}

INSTANTIATE_TEST_SUITE_P(Cheat, PipeLengthTest, ::testing::Values(std::pair{false, 360.0f}, std::pair{true, 500.0f}));

TEST_F(PipeTest, TheRealTongueWaitsWhileTheFakeOneWorksAndTheFlyComesHome)
{
    Click({-1000.0f, 1000.0f});
    ASSERT_TRUE(RunUntil([&] { return Fake() != nullptr; }, 10));
    TongueComponent* tongue = TongueOf();
    const Vec2 tip = tongue->mEnd.Get()->mTransform->mPosition;
    const float travelled = tongue->mTravelled;
    int frames = 0;
    // The limit of 40 frames keeps a fake tongue that never ends from hanging the test; the ASSERT
    // after the loop then reports it.
    while (Fake() && frames++ < 40)
    {
        EXPECT_TRUE(FakeTongueActive);
        EXPECT_EQ(tongue->mEnd.Get()->mTransform->mPosition, tip);
        EXPECT_EQ(tongue->mTravelled, travelled);
        EXPECT_EQ(AlphaOf("ThrowHead"), 1.0f) << "the thrown head stays visible";
        Step();
    }
    ASSERT_FALSE(Fake()) << "the fake tongue kills itself";
    ASSERT_TRUE(RunUntilTongueGone(30));
    Step();
    EXPECT_FALSE(FakeTongueActive);
    EXPECT_EQ(Object("far fly")->mMode, 3) << "caught beyond the pipe and delivered";
    EXPECT_EQ(gCollectedCount, 1);
    EXPECT_EQ(gGameCollectedCount, 1);
}

TEST_F(PipeTest, AnExitThatNamesNoObjectMakesAPlainWall)
{
    // The level has already been started, so the exit may be resolved by now. Both the authored
    // reference and the resolved one are replaced, leaving no way to the old exit.
    Object("pipe")->GetComponent<Pipe>()->exitCogPath = ObjectRef(999999);
    Object("pipe")->GetComponent<Pipe>()->mExit.Reset();
    Click({-1000.0f, 1000.0f});
    ASSERT_TRUE(RunUntilTongueGone(30));
    EXPECT_FALSE(Fake());
    EXPECT_FALSE(FakeTongueActive);
}
}
