/*
 * Checks how the player's separate head object is kept in line with the body. HeadComponent sits
 * on the player and drives two other objects, PlayerHead and ThrowHead: it picks the sprite sheet
 * from the body's state, copies flip, position and frame number, and shows one head or the other
 * depending on the tongue. The table tests call SetHeadAnimation directly, while the others step
 * the game or call Update and read the result off the head objects.
 */
#include "Game/Player/Head/HeadComponent.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/Head/CamouflageComponent.h"
#include "Game/Player/States/PlayerAirStates.h"
#include "Game/Player/States/PlayerGroundStates.h"

#include "Support/TongueFixture.h"

#include <cmath>
#include <string>

namespace
{
class HeadComponentTest : public TongueFixture
{
protected:
    void SetUp() override
    {
        TongueFixture::SetUp();
        StartTongueCourse();
    }

    HeadComponent* Head() const { return Player()->GetComponent<HeadComponent>(); }
    Graphics::AnimComp* HeadAnim() const { return Object("PlayerHead")->GetComponent<Graphics::AnimComp>(); }
};

// The expected sheet for one animation index: texture, number of frames and the delay of its last
// frame.
struct HeadRow
{
    int mIndex;
    const char* mTexture;
    int mFrames;
    float mDelay;
};

class HeadAnimationTableTest : public HeadComponentTest, public ::testing::WithParamInterface<HeadRow>
{
};

TEST_P(HeadAnimationTableTest, EachRowSetsItsSheet)
{
    const HeadRow row = GetParam();
    // An offset unlike the default shows whether the call resets it or leaves it alone.
    Head()->mHeadOffset = {5.0f, 5.0f};
    Head()->SetHeadAnimation(row.mIndex);
    Graphics::AnimComp* anim = HeadAnim();
    EXPECT_EQ(anim->mTexture, GetTexture(row.mTexture));
    EXPECT_EQ(anim->CompSprites, row.mFrames);
    EXPECT_EQ(anim->CompColumns, row.mFrames);
    // This has to stop the test on a mismatch, because back() on an empty list is undefined.
    ASSERT_EQ(anim->CompDelays.size(), static_cast<size_t>(row.mFrames));
    EXPECT_FLOAT_EQ(anim->CompDelays.back(), row.mDelay);
    // Rows 5 and 11 leave the offset as it was; the other rows tested put the default back.
    const bool keepsOffset = row.mIndex == 5 || row.mIndex == 11;
    EXPECT_EQ(Head()->mHeadOffset, keepsOffset ? (Vec2{5.0f, 5.0f}) : Head()->mDefaultHeadOffset);
}

// Both rows that keep the offset are in the list, and row 11 is also the one with a different
// delay, 0.16 instead of 0.084.
INSTANTIATE_TEST_SUITE_P(Rows, HeadAnimationTableTest,
                         ::testing::Values(HeadRow{0, "Idle head.png", 17, 0.084f},
                                           HeadRow{3, "Falling loop head.png", 5, 0.084f},
                                           HeadRow{5, "Ceiling Stick head.png", 10, 0.084f},
                                           HeadRow{9, "Damage head.png", 10, 0.084f},
                                           HeadRow{11, "CS idle head.png", 4, 0.16f}));

TEST_F(HeadComponentTest, AnIndexPastTheTableChangesNothing)
{
    Graphics::Texture* before = HeadAnim()->mTexture;
    // An index outside the table must leave the present sheet in place, so the texture is compared
    // with the one from before the call.
    Head()->SetHeadAnimation(13);
    EXPECT_EQ(HeadAnim()->mTexture, before);
}

TEST_F(HeadComponentTest, FollowsTheBodyStateFlipAndPosition)
{
    Hold('A');
    ASSERT_TRUE(RunUntil([&] { return StateName() == "MoveLeft_State"; }, 10));
    Steps(3);
    EXPECT_EQ(Head()->mLastStateName, "MoveLeft_State");
    EXPECT_EQ(HeadAnim()->mTexture, GetTexture("Walk head.png"));
    EXPECT_TRUE(HeadAnim()->mFlipped) << "turned with the body";
    EXPECT_EQ(PositionOf("PlayerHead"), Position());
    // The thrown head sits 40 above the body's position, while the normal head shares that
    // position exactly.
    EXPECT_EQ(PositionOf("ThrowHead"), (Position() + Vec2{0.0f, 40.0f}));
    EXPECT_EQ(HeadAnim()->mFrame, Player()->GetComponent<Graphics::AnimComp>()->mFrame);
    Release('A');
}

TEST_F(HeadComponentTest, TheHeadShowsTheBodysFrameNumber)
{
    Steps(2);
    Graphics::AnimComp* body = Player()->GetComponent<Graphics::AnimComp>();
    // The two frame numbers are made to differ and Update is called without a game step, so no
    // animation can advance in between and a match must come from the copy. The second round, back
    // to 0, shows that the head also follows the body downwards.
    body->mFrame = 7;
    HeadAnim()->mFrame = 2;
    Head()->Update();
    EXPECT_EQ(HeadAnim()->mFrame, 7);
    body->mFrame = 0;
    Head()->Update();
    EXPECT_EQ(HeadAnim()->mFrame, 0);
}

TEST_F(HeadComponentTest, OnlyTheThrownHeadShowsWhileTheTongueIsOut)
{
    EXPECT_EQ(AlphaOf("PlayerHead"), 1.0f);
    EXPECT_EQ(AlphaOf("ThrowHead"), 0.0f);
    Click({1000.0f, 700.0f});
    Step();
    EXPECT_EQ(AlphaOf("PlayerHead"), 0.0f);
    EXPECT_EQ(AlphaOf("ThrowHead"), 1.0f);
    ASSERT_TRUE(RunUntilTongueGone(30));
    // The heads swap back in the steps after the tongue is gone, so the alphas are read two steps
    // later.
    Steps(2);
    EXPECT_EQ(AlphaOf("PlayerHead"), 1.0f);
    EXPECT_EQ(AlphaOf("ThrowHead"), 0.0f);
}
}
