/*
 * Checks by arithmetic alone, with no window or GL, how a 16:9 view is fitted into a client area
 * and how cursor positions relate to it. A table pairs window sizes with the exact rectangles
 * expected, and a separate test probes the edges of one of them.
 */
#include "Engine/Graphics/Letterbox.h"

#include <gtest/gtest.h>

namespace
{
struct FitCase
{
    float mWidth, mHeight;
    ViewRect mView;
};

class FitViewRectTest : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(FitViewRectTest, TheLargestCentredSixteenByNine)
{
    const FitCase c = GetParam();
    EXPECT_EQ(FitViewRect(c.mWidth, c.mHeight), c.mView) << c.mWidth << " x " << c.mHeight;
}

// {left, bottom, top, width, height}
INSTANTIATE_TEST_SUITE_P(
    Windows, FitViewRectTest,
    ::testing::Values(FitCase{1280, 720, {0, 0, 0, 1280, 720}}, FitCase{320, 180, {0, 0, 0, 320, 180}},
                      FitCase{1920, 1080, {0, 0, 0, 1920, 1080}},
                      // Within a pixel of 16:9: filled, no one-pixel bar.
                      FitCase{1366, 768, {0, 0, 0, 1366, 768}},
                      FitCase{800, 600, {0, 75, 75, 800, 450}},
                      // 562.5 rounds up; the odd pixel goes to the top bar.
                      FitCase{1000, 1000, {0, 218, 219, 1000, 563}},
                      FitCase{2000, 600, {466, 0, 0, 1067, 600}},
                      FitCase{1280.9f, 720.9f, {0, 0, 0, 1280, 720}},
                      FitCase{0, 720, {0, 0, 0, 0, 0}}, FitCase{-5, -5, {0, 0, 0, 0, 0}}));

TEST(ViewRectTest, CursorOnTheViewAndMeasuredFromItsCorner)
{
    const ViewRect view = FitViewRect(800, 600);
    // The view covers rows 75 to 525 and columns 0 to 800. The first edge of each span belongs to
    // it and the second does not.
    EXPECT_FALSE(view.Contains({400, 74.5f})) << "the top bar";
    EXPECT_TRUE(view.Contains({400, 75}));
    EXPECT_TRUE(view.Contains({799, 524.5f}));
    EXPECT_FALSE(view.Contains({400, 525})) << "the bottom bar";
    EXPECT_FALSE(view.Contains({-1, 300}));
    EXPECT_FALSE(view.Contains({800, 300}));
    // The top bar is taken off, 300 - 75 = 225; x stays, as there is no bar on the left.
    EXPECT_EQ(view.FromClient({400, 300}), (Vec2{400, 225}));
    EXPECT_FALSE(ViewRect{}.Contains({0, 0})) << "no window, no view";
}
}
