/*
 * Drives the pause menu through Escape taps and mouse clicks in a loaded level, then checks which
 * menu objects exist, how they are set up and whether the game is paused. Shown() asks the
 * component for its current objects, while LiveMenuObjects() searches the object manager by name,
 * so an object the component has forgotten still counts. Pages are replaced rather than hidden, so
 * objects are looked up anew on each page.
 */
#include "Game/UI/PauseComponent.h"

#include "Engine/Core/Globals.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/LevelManager.h"
#include "Game/UI/MenuButtons.h"
#include "Support/UiFixture.h"

#include <string>
#include <vector>

namespace
{
using M = PauseComponent::MenuObject;
constexpr int kEscape = 27;

// Kept in the order of the enum values, because Shown() walks the indices upward and the vectors
// are compared element by element. The page lists in the PageCase values follow the same rule.
const std::vector<M> kMainPage{M::PauseMenu,      M::ContinueButton, M::ExitButton, M::OptionsButton,
                               M::ControlsButton, M::CreditsObject,  M::OutObject};

class PauseComponentTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RequestLevelChange("menus.level", FixtureLevelDirectory());
        ProcessLevelChange();
        mPause = FindObjectByName("pause")->GetComponent<PauseComponent>();
        RunFrames(1);
    }

    // The menu objects that exist, in table order.
    std::vector<M> Shown() const
    {
        std::vector<M> shown;
        for (int i = 0; i < PauseComponent::kMenuObjectCount; ++i)
            if (mPause->GetMenuObject(static_cast<M>(i)))
                shown.push_back(static_cast<M>(i));
        return shown;
    }

    // Counts matches by name across the whole object list, skipping those no longer alive.
    // Leftovers from an earlier page would raise the total above the page's own count.
    int LiveMenuObjects() const
    {
        int live = 0;
        for (const auto& object : GameObjectManager::Instance().mObjects)
            for (int i = 0; i < PauseComponent::kMenuObjectCount; ++i)
                live += object->mAlive && object->mName == PauseComponent::MenuObjectName(static_cast<M>(i));
        return live;
    }

    // The object's position is converted to client pixels, so the click lands where the page
    // placed it. A missing object ends only this helper, not the calling test, since ASSERT
    // returns from the function it stands in.
    void Click(M which)
    {
        GameObject* object = mPause->GetMenuObject(which);
        ASSERT_NE(object, nullptr) << PauseComponent::MenuObjectName(which);
        ClickAt(ToClient(object->mTransform->mPosition));
    }

    // Borrowed from the level's "pause" object and valid only while that object lives; the test
    // that kills it reads just gGamePaused afterwards.
    PauseComponent* mPause = nullptr;
};

TEST_F(PauseComponentTest, EscapeShowsTheMainPageAndThePauseOnlyObjects)
{
    GameObject* banner = FindObjectByName("banner");
    EXPECT_EQ(banner->mMode, 3) << "hidden until paused";
    ASSERT_EQ(mPause->mPauseObjects.size(), 1u) << "an ID that names nothing is skipped";

    TapKey(kEscape);
    ASSERT_TRUE(gGamePaused);
    EXPECT_EQ(Shown(), kMainPage);
    EXPECT_EQ(banner->mMode, 2);
    EXPECT_EQ(banner->mTransform->mPosition, (Vec2{0.0f, 0.0f})) << "the offsets play no part";

    GameObject* menu = mPause->GetMenuObject(M::PauseMenu);
    auto* picture = menu->GetComponent<Graphics::Renderable>();
    EXPECT_EQ(menu->mMode, 2);
    EXPECT_EQ(picture->mLayer, 0);
    EXPECT_EQ(picture->mTexture, GetTexture("MENU1500.png"));
    EXPECT_FLOAT_EQ(menu->mTransform->mScale.x, static_cast<float>(picture->mTexture->mWidth));
    EXPECT_FLOAT_EQ(menu->mTransform->mZorder, 2000.0f);
    GameObject* exit = mPause->GetMenuObject(M::ExitButton);
    EXPECT_EQ(exit->GetComponent<Graphics::Renderable>()->mTexture, GetTexture("Quit to menu .png"));
    EXPECT_FLOAT_EQ(exit->mTransform->mAngle, -6.0737f);
    auto* button = exit->GetComponent<BoolButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->expansionLimits, 10.0f);
    EXPECT_FLOAT_EQ(button->originalScale.x, 675.197f) << "taken before the set-up pulse";
    EXPECT_TRUE(button->mUpdateWhenPaused);
}

struct PageCase
{
    const char* what;
    std::vector<M> clicks;
    std::vector<M> page;
};

class PausePagesTest : public PauseComponentTest, public ::testing::WithParamInterface<PageCase>
{
};

TEST_P(PausePagesTest, EachButtonOpensItsPageAndASecondEscapeClosesEverything)
{
    TapKey(kEscape);
    for (M click : GetParam().clicks)
        Click(click);
    EXPECT_EQ(Shown(), GetParam().page) << GetParam().what;
    EXPECT_TRUE(gGamePaused);

    // For "options, back" the clicks are OptionsButton then QuitButton, so this Escape closes a
    // rebuilt main page; for "options" it closes the sub-page directly, without going back first.
    TapKey(kEscape);
    EXPECT_FALSE(gGamePaused);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(LiveMenuObjects(), 0);
    EXPECT_EQ(FindObjectByName("banner")->mMode, 3);

    TapKey(kEscape);
    EXPECT_EQ(Shown(), kMainPage) << "a new pause starts on the main page";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PausePagesTest,
    ::testing::Values(
        PageCase{"main", {}, kMainPage},
        PageCase{"quit to menu", {M::ExitButton}, {M::DecisionButton, M::YesButton, M::NoButton}},
        PageCase{"credits", {M::CreditsObject}, {M::DecisionButton, M::ConfirmButton, M::NoButton}},
        PageCase{"quit the program", {M::OutObject}, {M::DecisionButton, M::OutConfirm, M::NoButton}},
        PageCase{"controls", {M::ControlsButton}, {M::ControlsMenu, M::QuitButton}},
        PageCase{"options", {M::OptionsButton}, {M::OptionScreen, M::FullScreenButton, M::WindowedButtonObject,
                                                 M::QuitButton, M::VolumeDownButton, M::VolumeLevel,
                                                 M::VolumeUpButton, M::Resolution1366Button,
                                                 M::Resolution1280Button, M::Resolution800Button}},
        PageCase{"options, back", {M::OptionsButton, M::QuitButton}, kMainPage},
        PageCase{"controls, back", {M::ControlsButton, M::QuitButton}, kMainPage},
        PageCase{"credits, no", {M::CreditsObject, M::NoButton}, kMainPage},
        PageCase{"quit the program, no", {M::OutObject, M::NoButton}, kMainPage}));

TEST_F(PauseComponentTest, BackFromOptionsBuildsANewMainPage)
{
    TapKey(kEscape);
    // A weak reference can still be asked about the old menu after its destruction, where a raw
    // pointer would dangle.
    WeakRef<GameObject> oldMenu = mPause->GetMenuObject(M::PauseMenu);
    Click(M::OptionsButton);
    EXPECT_EQ(oldMenu.Get(), nullptr) << "the main page was destroyed at the end of the frame";
    Click(M::QuitButton);
    ASSERT_EQ(Shown(), kMainPage);
    // Seven is the size of the main page, so neither the options page nor the first main page has
    // left anything behind.
    EXPECT_EQ(LiveMenuObjects(), 7);
    auto* options = mPause->GetMenuObject(M::OptionsButton)->GetComponent<BoolButton>();
    EXPECT_FALSE(options->mClicked) << "a new button, not the clicked one";
}

TEST_F(PauseComponentTest, TheYesButtonsChangeTheLevelAndContinueResumes)
{
    // The confirming buttons are inspected but not clicked, which keeps this level loaded for the
    // steps that follow. Each No returns to the main page, where the next button to click exists
    // again.
    TapKey(kEscape);
    Click(M::ExitButton);
    auto* yes = mPause->GetMenuObject(M::YesButton)->GetComponent<ChangeLevelButton>();
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->levelName, "menu tesk.level");
    Click(M::NoButton);
    Click(M::CreditsObject);
    EXPECT_EQ(mPause->GetMenuObject(M::ConfirmButton)->GetComponent<ChangeLevelButton>()->levelName,
              "credits.level");
    Click(M::NoButton);
    Click(M::OutObject);
    EXPECT_NE(mPause->GetMenuObject(M::OutConfirm)->GetComponent<CloseButton>(), nullptr);
    Click(M::NoButton);

    Click(M::ContinueButton);
    EXPECT_FALSE(gGamePaused);
    EXPECT_EQ(LiveMenuObjects(), 0);
    EXPECT_EQ(FindObjectByName("banner")->mMode, 3);
}

TEST_F(PauseComponentTest, DestroyingThePauseMenuUnpauses)
{
    TapKey(kEscape);
    ASSERT_TRUE(gGamePaused);
    FindObjectByName("pause")->Kill();
    // This frame lets the killed object be destroyed, and its going must clear the global flag, or
    // the game would stay paused with no menu left to resume it.
    RunFrames(1);
    EXPECT_FALSE(gGamePaused);
}
}
