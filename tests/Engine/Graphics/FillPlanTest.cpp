#include "Engine/Graphics/AlphaMap.h"
#include "Engine/Graphics/FillPlan.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
Graphics::AlphaMap MapOf(int width, int height, const std::function<uint8_t(int, int)>& alpha)
{
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 200);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] = alpha(x, y);
    Graphics::AlphaMap map;
    map.Build(rgba.data(), width, height);
    return map;
}

// 64 x 32: the left half transparent, the right half opaque but for one half-transparent texel.
Graphics::AlphaMap Halves()
{
    return MapOf(64, 32, [](int x, int y) -> uint8_t { return x < 32 ? 0 : (x == 40 && y == 20) ? 128 : 255; });
}

TEST(AlphaMapTest, ClassOfTexelRanges)
{
    const Graphics::AlphaMap map = Halves();
    const struct
    {
        int x0, y0, x1, y1;
        Graphics::AlphaMap::Class expected;
    } cases[] = {
        {0, 0, 31, 31, Graphics::AlphaMap::kEmpty},
        {32, 0, 47, 15, Graphics::AlphaMap::kOpaque},
        {48, 16, 63, 31, Graphics::AlphaMap::kOpaque},
        {32, 16, 47, 31, Graphics::AlphaMap::kMixed},   // the half-transparent texel
        {28, 0, 35, 15, Graphics::AlphaMap::kMixed},    // both halves
        {-5, -5, -1, -1, Graphics::AlphaMap::kEmpty},   // only the border
        {-3, 0, 10, 10, Graphics::AlphaMap::kEmpty},    // border and transparent texels
        {48, 0, 70, 15, Graphics::AlphaMap::kMixed},    // opaque texels and the border
        {10, 0, 5, 5, Graphics::AlphaMap::kMixed},      // an empty range tells nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.Of(c.x0, c.y0, c.x1, c.y1), c.expected) << c.x0 << "," << c.y0 << " .. " << c.x1 << "," << c.y1;
    EXPECT_EQ(Graphics::AlphaMap().Of(0, 0, 1, 1), Graphics::AlphaMap::kMixed);
}

// Clip-space corners in quad vertex order (top-left, bottom-left, bottom-right, top-right).
struct Quad
{
    Vec2 mCorners[4];
};
Quad Upright(float left, float bottom, float right, float top)
{
    return {{{left, top}, {left, bottom}, {right, bottom}, {right, top}}};
}

class FillPlanTest : public ::testing::Test
{
protected:
    void SetUp() override { mPlan.Begin(ViewRect{0, 0, 0, 256, 128}); }

    void Plan(const Graphics::Renderable& sprite, const Quad& quad, const Graphics::AlphaMap& map, float alpha = 1.0f)
    {
        mPlan.Plan(sprite, quad.mCorners, {0.0f, 0.0f}, {1.0f, 1.0f}, map, 64, 32, {1.0f, 1.0f, 1.0f, alpha});
    }

    static int Area(const SpriteFill& fill, bool opaque)
    {
        int area = 0;
        for (const FillRect& r : fill.mRects)
            area += r.mOpaque == opaque ? r.mWidth * r.mHeight : 0;
        return area;
    }

    FillPlan mPlan;
    Graphics::Renderable mFront, mBack, mSmall;
    const Graphics::AlphaMap mOpaque = MapOf(64, 32, [](int, int) -> uint8_t { return 255; });
};

// Sprites are planned front first. Backdrops reach past the view, as the shipped ones do.
TEST_F(FillPlanTest, OpaqueSpriteOverTheViewHidesWhatIsDrawnBeforeIt)
{
    Plan(mFront, Upright(-1.5f, -1.5f, 1.5f, 1.5f), mOpaque);
    Plan(mBack, Upright(-1.5f, -1.5f, 1.5f, 1.5f), Halves());
    Plan(mSmall, Upright(-0.5f, -0.5f, -0.4f, -0.3f), Halves());
    ASSERT_NE(mPlan.Find(&mFront), nullptr);
    EXPECT_EQ(Area(*mPlan.Find(&mFront), true), 256 * 128);
    EXPECT_EQ(Area(*mPlan.Find(&mFront), false), 0);
    for (const Graphics::Renderable* hidden : {&mBack, &mSmall})
    {
        ASSERT_NE(mPlan.Find(hidden), nullptr);
        EXPECT_TRUE(mPlan.Find(hidden)->mRects.empty());
    }
}

TEST_F(FillPlanTest, TranslucentTintBlendsAndHidesNothing)
{
    Plan(mFront, Upright(-1.5f, -1.5f, 1.5f, 1.5f), mOpaque, 0.5f);
    Plan(mSmall, Upright(-0.5f, -0.5f, -0.4f, -0.3f), mOpaque);
    Plan(mBack, Upright(-1.5f, -1.5f, 1.5f, 1.5f), mOpaque);
    EXPECT_EQ(Area(*mPlan.Find(&mFront), false), 256 * 128);
    // Small and not hidden: drawn whole by the batch.
    EXPECT_EQ(mPlan.Find(&mSmall), nullptr);
    EXPECT_EQ(Area(*mPlan.Find(&mBack), true), 256 * 128);
}

TEST_F(FillPlanTest, TransparentHalfIsLeftOutWithATexelToSpare)
{
    // The picture's left half is transparent; each texel is 4 x 4 pixels, a cell 8 x 8 texels.
    // The three left columns of cells draw nothing; the two where the halves meet are drawn
    // blended, as the half texel spared each way reaches over; so is the right edge's column,
    // which reaches the border.
    const Graphics::AlphaMap halves = MapOf(64, 32, [](int x, int) -> uint8_t { return x < 32 ? 0 : 255; });
    Plan(mFront, Upright(-1.0f, -1.5f, 1.0f, 1.5f), halves);
    const SpriteFill* fill = mPlan.Find(&mFront);
    ASSERT_NE(fill, nullptr);
    for (const FillRect& r : fill->mRects)
        EXPECT_GE(r.mX, 96) << r.mX;
    EXPECT_EQ(Area(*fill, true), 64 * 128);
    EXPECT_EQ(Area(*fill, false), 96 * 128);
}

TEST_F(FillPlanTest, TurnedOrFlatQuadsAreNotPlanned)
{
    const Quad turned{{{-0.9f, 1.0f}, {-1.0f, -0.9f}, {0.9f, -1.0f}, {1.0f, 0.9f}}};
    Plan(mFront, turned, mOpaque);
    Plan(mBack, Upright(-1, 0.5f, 1, 0.5f), mOpaque);
    EXPECT_EQ(mPlan.Find(&mFront), nullptr);
    EXPECT_EQ(mPlan.Find(&mBack), nullptr);
}
}
