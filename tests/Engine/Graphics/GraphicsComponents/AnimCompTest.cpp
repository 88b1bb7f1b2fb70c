/*
 * Checks how a sprite animation steps through the cells of its atlas. Advance adds time to a timer
 * and moves to the next cell when that cell's delay is exceeded; CellCorners then turns the
 * current frame number into texture coordinates. The fixture supplies a texture and three cells of
 * 0.1 seconds, because without a texture or delays the frame does not move. The last test checks
 * the defaults of a factory-made component and the order of the property lists.
 */
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"

#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/ComponentFactory.h"
#include "Support/EngineFixture.h"

#include <json/json.h>

namespace
{
class AnimCompTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResourceManager::Instance().UpdateResources();
        mAnim.mTexture = GetTexture("Default.png");
        mAnim.CompDelays = {0.1f, 0.1f, 0.1f};
        mAnim.CompSprites = 3;
    }
    Graphics::AnimComp mAnim;
};

TEST_F(AnimCompTest, EachCellHoldsUntilItsDelayIsExceededAndTheExcessIsDropped)
{
    // The timer reads 0.04, 0.08, then 0.12, which exceeds 0.1: the frame moves on and the timer
    // restarts at 0, losing the extra 0.02. The seventh step is therefore the first one in cell 2
    // and leaves exactly 0.04.
    std::vector<uint32_t> frames;
    for (int i = 0; i < 7; ++i)
    {
        mAnim.Advance(0.04f);
        frames.push_back(mAnim.mFrame);
    }
    EXPECT_EQ(frames, (std::vector<uint32_t>{0, 0, 1, 1, 1, 2, 2}));
    EXPECT_EQ(mAnim.mFrameTime, 0.04f);
}

TEST_F(AnimCompTest, OneShotEndsPastTheLastCellAndLoopsWrap)
{
    mAnim.mLoop = false;
    // Each step exceeds the delay, so the frame goes 1, 2, 3. The value 3 is one past the last
    // cell and marks the end; a further step must not move it.
    for (int i = 0; i < 3; ++i)
        mAnim.Advance(0.2f);
    EXPECT_FALSE(mAnim.mPlaying);
    EXPECT_EQ(mAnim.mFrame, 3u);
    mAnim.Advance(0.2f);
    EXPECT_EQ(mAnim.mFrame, 3u);

    Graphics::AnimComp looping;
    looping.mTexture = mAnim.mTexture;
    looping.CompDelays = {0.1f, 0.1f};
    looping.CompSprites = 2;
    // With two cells the first step reaches frame 1 and the second wraps to 0, still playing.
    looping.Advance(0.2f);
    looping.Advance(0.2f);
    EXPECT_EQ(looping.mFrame, 0u);
    EXPECT_TRUE(looping.mPlaying);
}

TEST_F(AnimCompTest, FreezesWithoutTextureSpeedZeroOrMissingDelays)
{
    mAnim.mSpeed = 0.0f;
    mAnim.Advance(1.0f);
    EXPECT_EQ(mAnim.mFrame, 0u);
    EXPECT_EQ(mAnim.mFrameTime, 0.0f);

    mAnim.mSpeed = 1.0f;
    // Without delays the frame stays put, but the timer still gains the full second. The 0.5 added
    // below while not playing brings it to 1.5.
    mAnim.CompDelays.clear();
    mAnim.Advance(1.0f);
    EXPECT_EQ(mAnim.mFrame, 0u);
    EXPECT_TRUE(mAnim.mPlaying);

    mAnim.mPlaying = false;
    mAnim.Advance(0.5f);
    EXPECT_FLOAT_EQ(mAnim.mFrameTime, 1.5f) << "the timer runs even when not playing";

    // Here even the timer stands still, although a delay of 0 would be exceeded at once.
    Graphics::AnimComp bare;
    bare.mTexture = nullptr;
    bare.CompDelays = {0.0f};
    bare.Advance(1.0f);
    EXPECT_EQ(bare.mFrameTime, 0.0f);
}

// The grid and frame number going in, and the two opposite corners of the cell coming out.
struct CellCase
{
    int rows, columns;
    uint32_t frame;
    Vec2 start, end;
};

class CellCornersTest : public ::testing::TestWithParam<CellCase>
{
};

TEST_P(CellCornersTest, CellsCountRowByRowFromTheTopLeft)
{
    Graphics::AnimComp anim;
    anim.CompRows = GetParam().rows;
    anim.CompColumns = GetParam().columns;
    anim.mFrame = GetParam().frame;
    Vec2 start, end;
    anim.CellCorners(start, end);
    EXPECT_FLOAT_EQ(start.x, GetParam().start.x);
    EXPECT_FLOAT_EQ(start.y, GetParam().start.y);
    EXPECT_FLOAT_EQ(end.x, GetParam().end.x);
    EXPECT_FLOAT_EQ(end.y, GetParam().end.y);
}

INSTANTIATE_TEST_SUITE_P(Cells, CellCornersTest,
                         ::testing::Values(CellCase{2, 3, 4, {1.0f / 3, 0.0f}, {2.0f / 3, 0.5f}},
                                           CellCase{2, 3, 0, {0.0f, 0.5f}, {1.0f / 3, 1.0f}},
                                           CellCase{1, 1, 0, {0.0f, 0.0f}, {1.0f, 1.0f}},
                                           // Rows and columns below 1 are drawn as one.
                                           CellCase{0, -2, 0, {0.0f, 0.0f}, {1.0f, 1.0f}}));

TEST_F(AnimCompTest, PropertiesInTheirOrderAndDefaultsFromTheFactory)
{
    auto component = ComponentFactory::Instance().CreateComponent("class Graphics::AnimComp");
    // A borrowed view of the object; component keeps ownership and must outlive it.
    auto* anim = dynamic_cast<Graphics::AnimComp*>(component.get());
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->m_name, "Animation Component");
    EXPECT_EQ(anim->CompDuration, 2.0f);
    EXPECT_EQ(anim->mSpeed, 1.0f);
    // The order is compared as well as the names. The animation's list does not simply extend the
    // one of Renderable: it has mAtlasName in place of mTextureName and leaves out mIsVisible.
    EXPECT_EQ(Graphics::AnimComp::GetPropertyList(),
              (serialization::PropertyList{"mAtlasName", "CompRows", "CompColumns", "CompSprites", "CompDuration",
                                           "CompDelays", "mLayer", "originalColor"}));
    EXPECT_EQ(Graphics::Renderable::GetPropertyList(),
              (serialization::PropertyList{"mTextureName", "mLayer", "mIsVisible", "originalColor"}));
}
}
