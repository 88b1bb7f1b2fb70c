/*
 * Draws buttons in a real GL window and compares the pixels with what the button logic reports.
 * The first test checks the colour shown at rest, under the cursor and while pressed. The second
 * resizes the window until bars appear, finds the picture by its white pixels, and clicks once on
 * it and once on the bar beside it. Clicks are given in client pixels, with y down, while frame
 * rows count from the bottom, so the y values are flipped between the two.
 */
#include "Game/UI/Button.h"

#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/Letterbox.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/UI/MenuButtons.h"
#include "Support/GLFixture.h"

#include <algorithm>
#include <ostream>

namespace
{
class ButtonGLTest : public GLFixture
{
protected:
    // The input state is shared by all tests, so the cursor and buttons go back to rest here.
    void TearDown() override
    {
        Input::Instance().Initialize();
        Input::Instance().mCursor = {0.0f, 0.0f};
        GLFixture::TearDown();
    }
};

TEST_F(ButtonGLTest, RestHoverAndPressShowTheirColours)
{
    LoadFixtureLevel("none.level");
    GameObject* object = GameObjectManager::Instance().CreateObject("button", true);
    object->mMode = 2;
    object->mTransform->mScale = {800.0f, 400.0f};
    auto* picture = object->AddComponent<Graphics::Renderable>();
    picture->SetTexture("gl_white.png");
    picture->SetLayer(0);
    auto* button = object->AddComponent<BoolButton>();
    button->originalColor = {0.2f, 0.2f, 0.2f, 1.0f};
    button->buttonHoveredColor = {0.0f, 1.0f, 0.0f, 1.0f};
    button->buttonClickedColor = {0.0f, 0.0f, 1.0f, 1.0f};

    // The corner is outside the picture, so the button shows its rest colour: 0.2 of 255 is 51.
    Input::Instance().mCursor = {5.0f, 5.0f};
    button->Update();
    FramePixels frame = DrawFrame();
    EXPECT_TRUE(NearColour(frame.At(kWidth / 2, kHeight / 2), 51, 51, 51, 4));
    EXPECT_TRUE(NearColour(frame.At(10, kHeight / 2), 0, 0, 0));

    Input::Instance().mCursor = {kWidth / 2.0f, kHeight / 2.0f};
    button->Update();
    frame = DrawFrame();
    EXPECT_TRUE(NearColour(frame.At(kWidth / 2, kHeight / 2), 0, 255, 0));

    // The handler is called directly while the cursor still sits on the button, so hovered and
    // pressed hold at once.
    MouseClickEvent press;
    button->HandleMouseClick(&press);
    button->Update();
    frame = DrawFrame();
    SaveFrame(frame, "ButtonPressed.png");
    EXPECT_TRUE(NearColour(frame.At(kWidth / 2, kHeight / 2), 0, 0, 255)) << "pressed wins over hovered";
}
}

namespace
{
struct BarCase
{
    // Names both the test case and the saved picture, so it has to be unique and fit in a file
    // name.
    const char* mName;
    int mWidth;
    int mHeight;
    // A screen-space button at the view's edge next to a bar.
    Vec2 mPosition;
    Vec2 mScale;
};

void PrintTo(const BarCase& c, std::ostream* out) { *out << c.mName; }

class ButtonBarsGLTest : public ButtonGLTest, public ::testing::WithParamInterface<BarCase>
{
protected:
    // The window gets its normal size back while the base fixture is still up, or later tests
    // would draw at the wrong size.
    void TearDown() override
    {
        ResizeWindow(kWidth, kHeight);
        ButtonGLTest::TearDown();
    }

    // An update runs between down and up, so the press and the release are handled one after the
    // other.
    static void ClickAt(Vec2 client)
    {
        Input& input = Input::Instance();
        input.mCursor = client;
        input.HandleMessage(InputMessage::LeftDown, 0);
        input.Update();
        input.HandleMessage(InputMessage::LeftUp, 0);
        input.Update();
    }
};

TEST_P(ButtonBarsGLTest, AClickHitsTheButtonWhereItIsDrawnAndNotOnTheBar)
{
    const BarCase c = GetParam();
    LoadFixtureLevel("none.level");
    GameObject* object = GameObjectManager::Instance().CreateObject("button", true);
    object->mMode = 2;
    object->mTransform->mPosition = c.mPosition;
    object->mTransform->mScale = c.mScale;
    object->AddComponent<Graphics::Renderable>()->SetTexture("gl_white.png");
    auto* button = object->AddComponent<BoolButton>();
    button->originalColor = {1.0f, 1.0f, 1.0f, 1.0f};
    // No Update runs before the drawing, so the white the pixel search looks for is applied by
    // hand.
    button->ApplyColor(button->originalColor);
    ASSERT_TRUE(ResizeWindow(c.mWidth, c.mHeight));

    // Where the picture is, in client pixels (y down).
    const FramePixels frame = DrawWholeFrame({0.2f, 0.2f, 0.2f, 1.0f});
    // Start values are inside out, so the first white pixel sets all four limits; maxX stays -1
    // when nothing was drawn.
    int minX = c.mWidth, maxX = -1, minY = c.mHeight, maxY = -1;
    for (int y = 0; y < frame.mHeight; ++y)
        for (int x = 0; x < frame.mWidth; ++x)
            if (NearColour(frame.At(x, y), 255, 255, 255))
            {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                // Turns a frame row into a client row: in a 600 pixel high window, row 599 becomes
                // 0.
                minY = std::min(minY, c.mHeight - 1 - y);
                maxY = std::max(maxY, c.mHeight - 1 - y);
            }
    ASSERT_GE(maxX, 0) << "the button is drawn";
    const std::string path = SaveFrame(frame, std::string("button-bars-") + c.mName + ".png");

    // Aims at the middle of the visible part, which differs from the button's own centre when the
    // view's edge cuts the picture off.
    ClickAt({(minX + maxX) * 0.5f, (minY + maxY) * 0.5f});
    EXPECT_TRUE(button->mClicked) << "a click on the picture; see " << path;
    button->mClicked = false;

    // Halfway across the bar beside the picture, on the button's line.
    const ViewRect view = CurrentViewRect();
    // A left margin means bars at the sides, otherwise they are above and below. At 800 x 600 the
    // top bar is 75 pixels high, so the point is at y 37.5.
    const Vec2 onBar = view.mLeft > 0 ? Vec2{view.mLeft * 0.5f, (minY + maxY) * 0.5f}
                                      : Vec2{(minX + maxX) * 0.5f, view.mTop * 0.5f};
    ASSERT_TRUE(NearColour(frame.At(static_cast<int>(onBar.x), c.mHeight - 1 - static_cast<int>(onBar.y)), 0, 0, 0))
        << "a bar is there";
    ClickAt(onBar);
    EXPECT_FALSE(button->mClicked) << "a click on the bar";
    EXPECT_FALSE(button->IsHovered());
}

// The first two windows have bars above and below, the third at the sides. In the first case the
// button spans 570 to 730 and so reaches past the view's top edge at 720.
INSTANTIATE_TEST_SUITE_P(Windows, ButtonBarsGLTest,
                         ::testing::Values(BarCase{"800x600", 800, 600, {0.0f, 650.0f}, {600.0f, 160.0f}},
                                           BarCase{"1000x1000", 1000, 1000, {300.0f, 640.0f}, {500.0f, 200.0f}},
                                           BarCase{"2000x600", 2000, 600, {-1100.0f, 0.0f}, {300.0f, 200.0f}}),
                         [](const auto& info) { return std::string("w") + info.param.mName; });
}
