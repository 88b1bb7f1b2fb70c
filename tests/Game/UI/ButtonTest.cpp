/*
 * Covers the button logic without drawing: the hover pulse, the size of the hover area, and the
 * rule that a click needs a press and a release on the same button. Some tests call the button's
 * methods directly, others send input through whole frames. Screen-space buttons (mMode 2) are
 * tested against the cursor, world-space ones against the position in the event. Most outcomes are
 * read from mPressed, mClicked and the object's scale.
 */
#include "Game/UI/Button.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/WindowEvents.h"
#include "Engine/Messaging/Events.h"
#include "Game/UI/MenuButtons.h"
#include "Support/UiFixture.h"

#include <SDL.h>

#include <cmath>
#include <vector>

namespace
{
class ButtonTest : public UiFixture
{
};

TEST_F(ButtonTest, PulsesTwentyFramesOutAndTwentyBackAndResetsWhenLeft)
{
    auto* button = MakeScreenButton<BoolButton>({0.0f, 0.0f}, {100.0f, 100.0f});
    // A limit of 10 at 0.5 a frame gives the twenty frames of growth.
    button->expansionLimits = 10.0f;
    button->expansionSpeed = 0.5f;
    MoveCursor(ToClient({0.0f, 0.0f}));
    Transform2D* transform = button->mOwner->mTransform;

    std::vector<float> widths;
    for (int frame = 0; frame < 84; ++frame)
    {
        button->Update();
        widths.push_back(transform->mScale.x);
    }
    // Frames 0-19 grow, 20 turns, 21-40 shrink, 41 turns, and again.
    for (int frame = 0; frame < 84; ++frame)
    {
        // One cycle is 42 frames: twenty out, one to turn, twenty back, one to turn. Phase 19
        // gives 100.5 + 9.5 = 110, phase 20 stays there, and phase 40 is back at 100.
        const int phase = frame % 42;
        const float expected = phase < 20 ? 100.5f + 0.5f * phase : phase == 20 ? 110.0f
                               : phase < 41 ? 110.0f - 0.5f * (phase - 20) : 100.0f;
        ASSERT_FLOAT_EQ(widths[frame], expected) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(transform->mScale.y, transform->mScale.x);
    EXPECT_EQ(button->mOwner->GetComponent<Graphics::Renderable>()->mColor, button->buttonHoveredColor);

    // Leave in the middle of a shrink: the speed is negative there.
    for (int frame = 0; frame < 25; ++frame)
        button->Update();
    // The 84 frames above were two full cycles, so 25 more end at phase 24, four steps into the
    // shrink.
    ASSERT_LT(button->expansionSpeed, 0.0f);
    MoveCursor({0.0f, 0.0f});
    button->Update();
    // Leaving has to bring back the positive speed as well as the size, or the next hover would
    // start by shrinking.
    EXPECT_FLOAT_EQ(button->expansionSpeed, 0.5f);
    EXPECT_FLOAT_EQ(button->mExpansion, 0.0f);
    EXPECT_FLOAT_EQ(transform->mScale.x, 100.0f);
    EXPECT_EQ(button->mOwner->GetComponent<Graphics::Renderable>()->mColor, button->originalColor);
}

struct HoverCase
{
    // In client pixels from the window's centre, not in UI units.
    Vec2 cursorOffset;
    bool hovered;
};

class ButtonHoverBandTest : public ButtonTest, public ::testing::WithParamInterface<HoverCase>
{
};

// (200, 100) at the centre of 1280 x 720: 105 UI units either side is 53.6 pixels,
// 52.5 units up or down is 26.6 pixels.
TEST_P(ButtonHoverBandTest, ScreenSpaceHoverReachesFivePercentPastThePicture)
{
    auto* button = MakeScreenButton<BoolButton>({0.0f, 0.0f}, {200.0f, 100.0f});
    MoveCursor({640.0f + GetParam().cursorOffset.x, 360.0f + GetParam().cursorOffset.y});
    EXPECT_EQ(button->IsHovered(), GetParam().hovered);
}

INSTANTIATE_TEST_SUITE_P(Band, ButtonHoverBandTest,
                         ::testing::Values(HoverCase{{53.5f, 0.0f}, true}, HoverCase{{-53.5f, 0.0f}, true},
                                           HoverCase{{53.8f, 0.0f}, false}, HoverCase{{-53.8f, 0.0f}, false},
                                           HoverCase{{0.0f, 26.5f}, true}, HoverCase{{0.0f, -26.8f}, false},
                                           HoverCase{{53.5f, 26.5f}, true}));

struct PressCase
{
    const char* what;
    // Press and release points are in UI units and go through ToClient before use.
    Vec2 press;
    Vec2 release;
    bool leftClicked;
    bool rightClicked;
    // The button stays down a frame over the release point (else off every button).
    bool heldOverRelease = false;
};

class ButtonPressReleaseTest : public ButtonTest, public ::testing::WithParamInterface<PressCase>
{
};

TEST_P(ButtonPressReleaseTest, OnlyAPressAndAReleaseOnTheSameButtonClick)
{
    auto* left = MakeScreenButton<BoolButton>({-400.0f, 0.0f}, {200.0f, 100.0f}, "left");
    auto* right = MakeScreenButton<BoolButton>({400.0f, 0.0f}, {200.0f, 100.0f}, "right");
    MoveCursor(ToClient(GetParam().press));
    PressLeft();
    RunFrames(2);
    // The left button is the one at negative x, so the sign of the press point tells whether it
    // was hit.
    EXPECT_EQ(left->mPressed, GetParam().press.x < 0.0f);
    if (left->mPressed)
    {
        EXPECT_EQ(left->mOwner->GetComponent<Graphics::Renderable>()->mColor, left->buttonClickedColor)
            << "the pressed colour stays while held";
    }
    // While the mouse button is still down, the cursor spends a frame either over the release
    // point or at the bottom of the window, away from both buttons. Drifting off must not cancel a
    // press, and dragging onto a button must not start one.
    MoveCursor(GetParam().heldOverRelease ? ToClient(GetParam().release) : Vec2{640.0f, 700.0f});
    RunFrames(1);
    // The cursor comes back in the same frame as the release, so the release point alone decides
    // the click.
    MoveCursor(ToClient(GetParam().release));
    ReleaseLeft();
    RunFrames(1);
    EXPECT_EQ(left->mClicked, GetParam().leftClicked) << GetParam().what;
    EXPECT_EQ(right->mClicked, GetParam().rightClicked) << GetParam().what;
    EXPECT_FALSE(left->mPressed);
    EXPECT_FALSE(right->mPressed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonPressReleaseTest,
    ::testing::Values(PressCase{"same button, drifting off and back", {-400, 0}, {-400, 0}, true, false},
                      PressCase{"press on one, release on the other", {-400, 0}, {400, 0}, false, false},
                      PressCase{"press outside, release on a button", {0, 0}, {400, 0}, false, false},
                      PressCase{"press outside, dragged onto a button", {0, 0}, {400, 0}, false, false, true},
                      PressCase{"press on a button, held there", {400, 0}, {400, 0}, false, true, true}));

TEST_F(ButtonTest, AClickPressedAndReleasedWithinOneFrameStillClicks)
{
    auto* button = MakeScreenButton<BoolButton>({0.0f, 0.0f}, {200.0f, 100.0f});
    const Vec2 at = ToClient({0.0f, 0.0f});
    SDL_Event event{};
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<Sint32>(at.x);
    event.button.y = static_cast<Sint32>(at.y);
    // Both events arrive before any frame runs. If just the final state of the mouse button were
    // looked at, the click would be lost.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
    {
        event.type = type;
        WindowProc(event);
    }
    RunFrames(1);
    EXPECT_TRUE(button->mPressed) << "the press is seen";
    EXPECT_FALSE(button->mClicked);
    RunFrames(1);
    EXPECT_TRUE(button->mClicked) << "and the release one frame later";
}

TEST_F(ButtonTest, WorldSpaceButtonsTestTheEventPositionAndDisabledOnesIgnoreTheRelease)
{
    GameObject* object = GameObjectManager::Instance().CreateObject("world", true);
    object->mTransform->mPosition = {1000.0f, -500.0f};
    object->mTransform->mScale = {100.0f, 40.0f};
    auto* button = object->AddComponent<BoolButton>();

    // The button spans x 950 to 1050 and y -520 to -480. One unit past the edge misses, while the
    // corner point below still hits, so there is no extra five percent here.
    MouseClickEvent miss(1051.0f, -500.0f);
    button->HandleMouseClick(&miss);
    EXPECT_FALSE(button->mPressed);
    MouseClickEvent hit(1050.0f, -480.0f);
    button->HandleMouseClick(&hit);
    EXPECT_TRUE(button->mPressed);

    object->mMode = 3;
    MouseReleaseEvent release(1000.0f, -500.0f);
    button->HandleMouseRelease(&release);
    EXPECT_FALSE(button->mClicked);
    EXPECT_TRUE(button->mPressed) << "a disabled button keeps its press";

    // The press was kept while disabled, so the same release event now completes the click.
    object->mMode = 0;
    button->HandleMouseRelease(&release);
    EXPECT_TRUE(button->mClicked);
    EXPECT_FALSE(button->mPressed);
}

TEST_F(ButtonTest, InAWindowWithBarsAClickOnABarHitsNoButton)
{
    // 800 x 600: the view is 800 x 450 between two bars of 75 pixels.
    Application& app = Application::Instance();
    app.mClientWidth = 800.0f;
    app.mClientHeight = 600.0f;
    RunFrames(1);
    // Both reach past the view's top edge, where nothing of them is drawn.
    auto* screen = MakeScreenButton<BoolButton>({0.0f, 650.0f}, {600.0f, 160.0f}, "screen");
    GameObject* object = GameObjectManager::Instance().CreateObject("world", true);
    object->mTransform->mPosition = {0.0f, 700.0f};
    object->mTransform->mScale = {400.0f, 400.0f};
    auto* world = object->AddComponent<BoolButton>();

    // This point lies on the upper bar, 38 pixels above the view. At 3.2 units a pixel that is
    // about y 842, still within the world button's 500 to 900, so a test of its box alone would
    // count a hit.
    ClickAt({400.0f, 37.0f});
    EXPECT_FALSE(screen->mClicked);
    EXPECT_FALSE(world->mClicked);
    // Drawn 21.9 pixels below the view's top edge (70 of the 1440 units).
    ClickAt({400.0f, 75.0f + 21.9f});
    EXPECT_TRUE(screen->mClicked);
    EXPECT_TRUE(world->mClicked);
}

TEST_F(ButtonTest, AButtonWithoutARenderableStillPulsesAndClicks)
{
    GameObject* object = GameObjectManager::Instance().CreateObject("bare", true);
    object->mMode = 2;
    object->mTransform->mScale = {200.0f, 100.0f};
    auto* button = object->AddComponent<BoolButton>();
    button->expansionLimits = 10.0f;
    button->expansionSpeed = 0.5f;
    ClickAt(ToClient({0.0f, 0.0f}));
    EXPECT_TRUE(button->mClicked);
    // The click left the cursor over the button, so its scale has begun to grow even with no
    // picture to colour.
    EXPECT_GT(object->mTransform->mScale.x, 200.0f);
}
}
