/*
 * Drives the menu focus with a virtual game pad: the D-pad or the left stick moves it between
 * buttons, and the south button clicks the focused one. Input passes through whole frames, and the
 * outcome is read from FocusedButton and from each button's mClicked. The focus and the modal list
 * are not part of the fixture, so TearDown clears both before the next test.
 */
#include "Game/UI/ButtonFocus.h"

#include "Engine/Core/Globals.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Game/UI/Button.h"
#include "Game/UI/MenuButtons.h"
#include "Support/UiFixture.h"
#include "Support/VirtualController.h"

#include <string>

namespace
{
// Three buttons in a column and one beside the middle one:
//   top
//   middle   side
//   bottom
class ButtonFocusTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        mTop = MakeScreenButton<BoolButton>({0.0f, 300.0f}, {200.0f, 100.0f}, "top");
        mMiddle = MakeScreenButton<BoolButton>({0.0f, 0.0f}, {200.0f, 100.0f}, "middle");
        mBottom = MakeScreenButton<BoolButton>({0.0f, -300.0f}, {200.0f, 100.0f}, "bottom");
        mSide = MakeScreenButton<BoolButton>({500.0f, 0.0f}, {200.0f, 100.0f}, "side");
        // The cursor far from every button: only the focus can hover.
        MoveCursor({0.0f, 0.0f});
        mPad.Plug();
        RunFrames(1);
    }
    void TearDown() override
    {
        ClearButtonFocus();
        ClearModalButtons();
        mPad.Unplug();
        UiFixture::TearDown();
    }

    // Press and release get a frame each, so a second Tap of the same button counts as a new
    // press.
    void Tap(SDL_GameControllerButton button)
    {
        mPad.Press(button);
        RunFrames(1);
        mPad.Release(button);
        RunFrames(1);
    }

    static std::string Focused()
    {
        Button* button = FocusedButton();
        return button ? button->mOwner->mName : "nothing";
    }

    VirtualController mPad;
    BoolButton* mTop = nullptr;
    BoolButton* mMiddle = nullptr;
    BoolButton* mBottom = nullptr;
    BoolButton* mSide = nullptr;
};

TEST_F(ButtonFocusTest, TheDpadWalksTheButtonsByPlaceAndWrapsAtTheEnds)
{
    EXPECT_EQ(Focused(), "nothing");
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), "top") << "the first press only puts the focus on the top-left button";
    struct Move
    {
        SDL_GameControllerButton mButton;
        const char* mThen;
    };
    // The moves form one walk, each starting where the last one ended, so their order matters.
    // Down from bottom wraps to top, and up from top wraps back to bottom.
    for (const Move& move : {Move{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "middle"}, Move{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "side"},
                             Move{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "middle"}, Move{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "bottom"},
                             Move{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "top"}, Move{SDL_CONTROLLER_BUTTON_DPAD_UP, "bottom"}})
    {
        Tap(move.mButton);
        EXPECT_EQ(Focused(), move.mThen);
    }
    // The left stick moves it too, once per push.
    mPad.Stick(SDL_CONTROLLER_AXIS_LEFTX, {0.0f, 1.0f});
    // The push is held for five frames but must move the focus once, from bottom up to middle. A
    // step on every frame would go middle, top, bottom, middle, top and end on top.
    RunFrames(5);
    mPad.Stick(SDL_CONTROLLER_AXIS_LEFTX, {0.0f, 0.0f});
    RunFrames(1);
    EXPECT_EQ(Focused(), "middle");
}

TEST_F(ButtonFocusTest, TheFocusedButtonLooksHoveredAndSouthClicksIt)
{
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(Focused(), "middle");
    EXPECT_EQ(mMiddle->mOwner->GetComponent<Graphics::Renderable>()->mColor, mMiddle->buttonHoveredColor);
    EXPECT_EQ(mTop->mOwner->GetComponent<Graphics::Renderable>()->mColor, mTop->originalColor);
    EXPECT_FALSE(mMiddle->mClicked);
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(mMiddle->mClicked);
    EXPECT_FALSE(mTop->mClicked || mBottom->mClicked || mSide->mClicked);
}

TEST_F(ButtonFocusTest, HiddenButtonsAndButtonsUnderADialogTakeNoFocus)
{
    mTop->mOwner->mMode = 3;
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), "middle") << "the hidden top button is passed over";
    // Bottom and side are the dialog's buttons now, so middle loses the focus. Side gets it
    // because it sits higher, at y 0 against -300.
    SetModalButtons({mBottom->mOwner, mSide->mOwner});
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(mMiddle->mClicked) << "a dialog opened: the focus left the button under it";
    EXPECT_EQ(Focused(), "side");
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), "bottom");
}

TEST_F(ButtonFocusTest, WhileThePlayerPlaysTheButtonsAreLeftAlone)
{
    // An object named "player" is enough to count as playing, so neither tap may reach the menu.
    GameObjectManager::Instance().CreateObject("player", true);
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Focused(), "nothing");
    EXPECT_FALSE(mTop->mClicked);
    // Paused, the pause menu is what the player sees.
    gGamePaused = true;
    // No button has the focus yet, so this tap puts it on top and the next one clicks top.
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(mTop->mClicked);
    gGamePaused = false;
    // The player object still exists, so one frame without the pause drops the focus again.
    RunFrames(1);
    EXPECT_EQ(Focused(), "nothing");
}
}
