// The 16:9 view in windows of every shape: black bars around it, nothing
// squeezed, the cursor conversion measured from the view's corner.
#include "Engine/Graphics/Letterbox.h"

#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Support/GLFixture.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace
{
// The expected view is written out as plain numbers. A window of 800 by 600 shows 800 by 450,
// since 800 * 9 / 16 = 450, and 150 rows are left for the bars.
struct WindowShape
{
    const char* mName;
    int mWidth;
    int mHeight;
    // The view the window must show.
    int mViewWidth;
    int mViewHeight;
};

// GoogleTest finds this overload by its argument type and prints the name instead of the struct's
// bytes.
void PrintTo(const WindowShape& shape, std::ostream* out) { *out << shape.mName; }

// Pixels of one colour: their bounding box, GL rows (bottom up).
struct Box
{
    // Starts inside out, so the first matching pixel sets all four edges. If nothing matches,
    // Width and Height come out hugely negative and the size checks fail.
    int mMinX = 1 << 30, mMinY = 1 << 30, mMaxX = -1, mMaxY = -1;
    int Width() const { return mMaxX - mMinX + 1; }
    int Height() const { return mMaxY - mMinY + 1; }
    // The + 1 takes in the far edge of the last pixel: columns 10 to 13 give (10 + 13 + 1) / 2 =
    // 12, the middle of the span from 10 to 14.
    float CentreX() const { return (mMinX + mMaxX + 1) * 0.5f; }
    float CentreY() const { return (mMinY + mMaxY + 1) * 0.5f; }
};

// Separate patches of one colour would merge into a single box, so the two squares of the test
// have different colours.
Box BoxOf(const FramePixels& frame, int r, int g, int b)
{
    Box box;
    for (int y = 0; y < frame.mHeight; ++y)
        for (int x = 0; x < frame.mWidth; ++x)
            if (NearColour(frame.At(x, y), r, g, b, 8))
            {
                box.mMinX = std::min(box.mMinX, x);
                box.mMaxX = std::max(box.mMaxX, x);
                box.mMinY = std::min(box.mMinY, y);
                box.mMaxY = std::max(box.mMaxY, y);
            }
    return box;
}

// Neither black, white nor red, so the view's background can be told from the bars and from both
// squares.
const Vec4 kBlueGrey{114 / 255.0f, 144 / 255.0f, 154 / 255.0f, 1.0f};

class LetterboxGLTest : public GLFixture, public ::testing::WithParamInterface<WindowShape>
{
protected:
    void TearDown() override
    {
        // The window and the Input singleton outlive the test, so the size and the cursor are put
        // back for whichever test runs next.
        ResizeWindow(kWidth, kHeight);
        Input::Instance().mCursor = {0.0f, 0.0f};
        GLFixture::TearDown();
    }

    // The mode decides which space the position is in: the test passes 0 for a square in the world
    // and 2 for one in screen space.
    static GameObject* Square(const char* name, const char* texture, int mode, Vec2 position, float side)
    {
        GameObject* object = GameObjectManager::Instance().CreateObject(name, true);
        object->mMode = mode;
        object->mTransform->mPosition = position;
        object->mTransform->mScale = {side, side};
        auto* picture = object->AddComponent<Graphics::Renderable>();
        picture->SetTexture(texture);
        return object;
    }
};

TEST_P(LetterboxGLTest, ViewKeepsSixteenByNineInsideBlackBars)
{
    const WindowShape shape = GetParam();
    LoadFixtureLevel("none.level");
    // A world square at the view's centre and a screen-space one up left.
    Square("world", "gl_white.png", 0, {0.0f, 0.0f}, 360.0f);
    Square("screen", "gl_red.png", 2, {-800.0f, 400.0f}, 288.0f);
    ASSERT_TRUE(ResizeWindow(shape.mWidth, shape.mHeight)) << "the display must allow " << shape.mName;

    const FramePixels frame = DrawWholeFrame(kBlueGrey);
    ASSERT_EQ(frame.mWidth, shape.mWidth);
    const std::string path = SaveFrame(frame, std::string("letterbox-") + shape.mName + ".png");

    // The view: the blue-grey clear and the squares; everything else black.
    const int left = (shape.mWidth - shape.mViewWidth) / 2;
    // GL rows count from the bottom, so this is the lower bar. The division drops an odd pixel:
    // for 1000 by 1000 the view is 563 high, (1000 - 563) / 2 = 218, and the bar above gets 219
    // rows.
    const int bottom = (shape.mHeight - shape.mViewHeight) / 2;
    int barsNotBlack = 0, viewBlack = 0;
    for (int y = 0; y < frame.mHeight; ++y)
        for (int x = 0; x < frame.mWidth; ++x)
        {
            const bool inView =
                x >= left && x < left + shape.mViewWidth && y >= bottom && y < bottom + shape.mViewHeight;
            const bool black = NearColour(frame.At(x, y), 0, 0, 0);
            // Each condition adds 0 or 1, so a failure says how many pixels are wrong.
            barsNotBlack += !inView && !black;
            viewBlack += inView && black;
        }
    EXPECT_EQ(barsNotBlack, 0) << "see " << path;
    EXPECT_EQ(viewBlack, 0) << "the view is drawn whole; see " << path;

    // 1440 world units span the view's height: a square stays square and in place.
    const float pixelsPerUnit = shape.mViewHeight / 1440.0f;
    const Box world = BoxOf(frame, 255, 255, 255);
    // For 800 by 600 the scale is 450 / 1440 = 0.3125 pixels a unit, which makes the 360-unit
    // square 112.5 pixels wide. The margin of 1.5 covers edges that fall inside a pixel.
    EXPECT_NEAR(world.Width(), 360.0f * pixelsPerUnit, 1.5f) << path;
    EXPECT_NEAR(world.Height(), 360.0f * pixelsPerUnit, 1.5f) << path;
    EXPECT_NEAR(world.CentreX(), left + shape.mViewWidth / 2.0f, 1.0f);
    EXPECT_NEAR(world.CentreY(), bottom + shape.mViewHeight / 2.0f, 1.0f);
    const Box screen = BoxOf(frame, 255, 0, 0);
    EXPECT_NEAR(screen.Width(), screen.Height(), 1.5f) << path;
    EXPECT_NEAR(screen.Width(), 288.0f * pixelsPerUnit, 1.5f) << path;
    // The view spans 2560 by 1440 units with the origin in its centre. In the 800 by 450 view, x =
    // -800 lands at 800 * (0.5 - 0.3125) = 150, and y = 400 lands 350 rows above the view's lower
    // edge, which is row 425 of the window.
    EXPECT_NEAR(screen.CentreX(), left + shape.mViewWidth * (0.5f - 800.0f / 2560.0f), 1.0f);
    EXPECT_NEAR(screen.CentreY(), bottom + shape.mViewHeight * (0.5f + 400.0f / 1440.0f), 1.0f);

    // The cursor over the world square's drawn pixels reads its world position.
    Input& input = Input::Instance();
    const float unitsPerPixel = 1.0f / pixelsPerUnit;
    // The cursor counts y from the top of the window and the box counts rows from the bottom,
    // hence the flip.
    input.mCursor = {world.CentreX(), shape.mHeight - world.CentreY()};
    Vec2 mouse = input.GetMouseWorldPosition();
    EXPECT_NEAR(mouse.x, 0.0f, unitsPerPixel);
    EXPECT_NEAR(mouse.y, 0.0f, unitsPerPixel);
    // The middle of the square's last lit pixel, up and to the right. It must read as the corner,
    // half of 360 from the centre, give or take the units one pixel covers.
    input.mCursor = {static_cast<float>(world.mMaxX) + 0.5f, shape.mHeight - (world.mMaxY + 0.5f)};
    mouse = input.GetMouseWorldPosition();
    EXPECT_NEAR(mouse.x, 180.0f, unitsPerPixel);
    EXPECT_NEAR(mouse.y, 180.0f, unitsPerPixel);
}

// 1366x768 is just off 16:9, as 768 * 16 / 9 = 1365.3, and is still filled whole. 1000x1000 rounds
// 562.5 up to 563 and 2000x600 rounds 1066.7 up to 1067.
INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxGLTest,
                         ::testing::Values(WindowShape{"800x600", 800, 600, 800, 450},
                                           WindowShape{"1280x720", 1280, 720, 1280, 720},
                                           WindowShape{"1920x1080", 1920, 1080, 1920, 1080},
                                           WindowShape{"1366x768", 1366, 768, 1366, 768},
                                           WindowShape{"1000x1000", 1000, 1000, 1000, 563},
                                           WindowShape{"2000x600", 2000, 600, 1067, 600}),
                         [](const auto& info) { return std::string("w") + info.param.mName; });
}
