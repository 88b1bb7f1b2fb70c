// What a player sees of the menus, measured on the shipped pictures: the
// painted part of every button (its picture's non-transparent pixels on its
// quad, grown by a full pulse) overlaps no other button and stays on its
// page's board; the pause pages draw above the level's dimming; each
// confirmation asks its own question; the options page shows the volume.
#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Globals.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/LevelManager.h"
#include "Game/UI/MenuButtons.h"
#include "Game/UI/PauseComponent.h"
#include "Game/UI/VolumeMeter.h"
#include "Support/PaintedArea.h"
#include "Support/UiFixture.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{
using M = PauseComponent::MenuObject;
constexpr int kEscape = 27;
// A hovered button grows by up to this much in width and height.
constexpr float kPulse = 10.0f;

// The clicks are made in order after the pause opens; none means the first page. The board is the
// object whose painted area has to contain the page's buttons.
struct Page
{
    const char* what;
    std::vector<M> clicks;
    M board;
};

// Three pages share the DecisionButton board and differ in the picture it carries, which the test
// of the questions relies on.
const Page kPages[] = {
    {"main", {}, M::PauseMenu},
    {"quit to menu", {M::ExitButton}, M::DecisionButton},
    {"credits", {M::CreditsObject}, M::DecisionButton},
    {"quit the program", {M::OutObject}, M::DecisionButton},
    {"controls", {M::ControlsButton}, M::ControlsMenu},
    {"options", {M::OptionsButton}, M::OptionScreen},
};

// Boards are left out of the button checks: they lie under the buttons by design, and a board
// grown by the pulse would not fit inside itself.
bool IsBoard(M which)
{
    return which == M::PauseMenu || which == M::DecisionButton || which == M::ControlsMenu ||
           which == M::OptionScreen;
}

// A null object or one without a Renderable gives an empty name, so callers need no check of their
// own.
std::string TextureOf(const GameObject* object)
{
    const auto* renderable = object ? object->GetComponent<Graphics::Renderable>() : nullptr;
    return renderable ? renderable->mTextureName : std::string();
}

// Every live button of a world-space menu level.
std::vector<GameObject*> LevelButtons()
{
    // The pointers are borrowed from the object manager, so the list has to be collected again
    // after another level is loaded. The transform is required because the painted area is worked
    // out from it.
    std::vector<GameObject*> buttons;
    for (const auto& object : GameObjectManager::Instance().mObjects)
        if (object->mAlive && object->GetComponent<Button>() && object->mTransform)
            buttons.push_back(object.get());
    return buttons;
}

// Compares each pair once: four buttons make six comparisons. Both sides are grown by the pulse,
// so two buttons must stay apart even if both were at full size.
void ExpectNoOverlap(const std::vector<GameObject*>& objects, const std::string& where)
{
    for (size_t i = 0; i < objects.size(); ++i)
        for (size_t j = i + 1; j < objects.size(); ++j)
        {
            const Quad a = PaintedQuad(*objects[i], kPulse), b = PaintedQuad(*objects[j], kPulse);
            EXPECT_FALSE(Overlap(a, b)) << where << ": " << objects[i]->mName << " " << Describe(a) << "overlaps "
                                        << objects[j]->mName << " " << Describe(b);
        }
}

class MenuLayoutTest : public UiFixture
{
protected:
    // The change is carried out at once instead of at a frame's end, and one frame is then run so
    // that the new level's objects have updated before a test looks at them.
    void Load(const std::string& level, const std::string& directory)
    {
        RequestLevelChange(level, directory);
        ProcessLevelChange();
        RunFrames(1);
    }

    PauseComponent* OpenPause(const Page& page)
    {
        auto* pause = FindObjectByName("pause")->GetComponent<PauseComponent>();
        TapKey(kEscape);
        // Each object is looked up only when its turn comes, because a click can change which menu
        // objects exist. EXPECT does not stop the function, so the null check below it is still
        // needed.
        for (M click : page.clicks)
        {
            GameObject* object = pause->GetMenuObject(click);
            EXPECT_NE(object, nullptr) << PauseComponent::MenuObjectName(click);
            if (object)
                ClickAt(ToClient(object->mTransform->mPosition));
        }
        return pause;
    }

    // Goes through the enum's values from 0 to the count; an object that is not on the current
    // page is null and is skipped.
    static std::vector<M> Shown(const PauseComponent* pause)
    {
        std::vector<M> shown;
        for (int i = 0; i < PauseComponent::kMenuObjectCount; ++i)
            if (pause->GetMenuObject(static_cast<M>(i)))
                shown.push_back(static_cast<M>(i));
        return shown;
    }
};

TEST_F(MenuLayoutTest, PausePagesShowEachButtonWholeOnTheBoardAndApartFromTheOthers)
{
    for (const Page& page : kPages)
    {
        // Loaded anew for each page, so no page starts from what the previous one left open.
        // Pointers from the last round are not used again.
        Load("menus.level", FixtureLevelDirectory());
        const PauseComponent* pause = OpenPause(page);
        GameObject* board = pause->GetMenuObject(page.board);
        ASSERT_NE(board, nullptr) << page.what;
        // The board is measured without the pulse, since it has to hold the buttons at its normal
        // size.
        const Quad boardPaint = PaintedQuad(*board);
        std::vector<GameObject*> items;
        for (M which : Shown(pause))
        {
            GameObject* object = pause->GetMenuObject(which);
            // Pictures are drawn at their pixel size.
            const auto* renderable = object->GetComponent<Graphics::Renderable>();
            const Button* button = object->GetComponent<Button>();
            // A button under the cursor may be in the middle of its pulse, and the cursor still
            // rests where OpenPause last clicked. Its original scale is therefore compared, not
            // the current one.
            const Vec2 rest = button ? button->originalScale : object->mTransform->mScale;
            ASSERT_TRUE(renderable && renderable->mTexture) << page.what << ": " << object->mName;
            EXPECT_NEAR(rest.x, static_cast<float>(renderable->mTexture->mWidth), 1.0f) << object->mName;
            EXPECT_NEAR(rest.y, static_cast<float>(renderable->mTexture->mHeight), 1.0f) << object->mName;
            if (IsBoard(which))
                continue;
            items.push_back(object);
            // Measured at full pulse, so a button that fits at rest but leaves the board when
            // hovered fails here.
            const Quad paint = PaintedQuad(*object, kPulse);
            EXPECT_TRUE(Inside(paint, boardPaint))
                << page.what << ": " << object->mName << " " << Describe(paint) << "leaves the board " << Describe(boardPaint);
        }
        ExpectNoOverlap(items, page.what);
        TapKey(kEscape);
    }
}

TEST_F(MenuLayoutTest, EveryPausePageDrawsAboveTheDimmingOfAPlayLevel)
{
    for (const Page& page : kPages)
    {
        // A play level is used here because the test needs its "pause shade" object.
        Load("Tutorial.level", "Data/Levels/");
        const PauseComponent* pause = OpenPause(page);
        GameObject* shade = FindObjectByName("pause shade");
        ASSERT_NE(shade, nullptr);
        ASSERT_EQ(shade->mMode, 2) << "shown while paused";
        const auto* shadeRenderable = shade->GetComponent<Graphics::Renderable>();
        for (M which : Shown(pause))
        {
            GameObject* object = pause->GetMenuObject(which);
            const auto* renderable = object->GetComponent<Graphics::Renderable>();
            // The layers have to match for the next check to mean anything: z-order is compared
            // within one layer. It must be strictly greater, as an equal value would not settle
            // which is drawn on top.
            EXPECT_EQ(renderable->mLayer, shadeRenderable->mLayer) << object->mName;
            EXPECT_GT(object->mTransform->mZorder, shade->mTransform->mZorder)
                << page.what << ": " << object->mName << " is drawn under the dimming";
        }
        TapKey(kEscape);
    }
}

TEST_F(MenuLayoutTest, EachConfirmationAsksItsOwnQuestion)
{
    // The set starts with one picture already taken, so none of the three pause confirmations may
    // use it either. insert reports false in second when the name is already there, which is how a
    // repeated question is found.
    std::set<std::string> questions{"confirmacionfinal3.png"};
    for (const Page& page : kPages)
    {
        if (page.board != M::DecisionButton)
            continue;
        Load("menus.level", FixtureLevelDirectory());
        const PauseComponent* pause = OpenPause(page);
        const std::string question = TextureOf(pause->GetMenuObject(M::DecisionButton));
        EXPECT_TRUE(questions.insert(question).second) << page.what << " asks the same as another: " << question;
        TapKey(kEscape);
    }
}

TEST_F(MenuLayoutTest, PauseOptionsChangeAndShowTheVolume)
{
    Load("menus.level", FixtureLevelDirectory());
    // Set before the pause opens, so the meter's first picture must already be the one for 0.5.
    gMasterVolume = 0.5f;
    const PauseComponent* pause = OpenPause({"options", {M::OptionsButton}, M::OptionScreen});
    GameObject* level = pause->GetMenuObject(M::VolumeLevel);
    GameObject* up = pause->GetMenuObject(M::VolumeUpButton);
    ASSERT_TRUE(level && up && pause->GetMenuObject(M::VolumeDownButton));
    const auto* meter = level->GetComponent<Graphics::Renderable>();
    EXPECT_EQ(meter->mTexture, GetTexture("Volume 5.png"));
    ClickAt(ToClient(up->mTransform->mPosition));
    // A further frame lets the meter follow the volume the click has changed from 0.5 to 0.6.
    RunFrames(1);
    EXPECT_NEAR(gMasterVolume, 0.6f, 1e-4f);
    EXPECT_EQ(meter->mTexture, GetTexture("Volume 6.png"));
    for (M size : {M::Resolution1366Button, M::Resolution1280Button, M::Resolution800Button})
        EXPECT_NE(pause->GetMenuObject(size), nullptr) << PauseComponent::MenuObjectName(size);
    // The volume is global and outlives this test, so it goes back to full.
    gMasterVolume = 1.0f;
}

TEST_F(MenuLayoutTest, VolumePicturesCoverTheRangeInTenths)
{
    // The volume is rounded to the nearest tenth, not cut off: 0.34 gives 3 and 0.96 gives 10.
    // Values outside 0 to 1 take the nearest end, and NaN counts as silence.
    const struct
    {
        float volume;
        const char* texture;
    } cases[] = {{-0.5f, "Volume 0.png"}, {0.0f, "Volume 0.png"},   {0.34f, "Volume 3.png"},
                 {0.96f, "Volume 10.png"}, {1.7f, "Volume 10.png"}, {NAN, "Volume 0.png"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(VolumeMeter::TextureFor(c.volume), c.texture) << c.volume;
        // Also makes sure the named picture exists with something painted on it, as a matching
        // name alone would not show that.
        EXPECT_FALSE(ReadAlphaBox(c.texture).Empty()) << c.texture;
    }
}

// The shipped menu levels: no two buttons overlap, the exit button sits in the
// middle of the main menu, and the exit dialog's panel hides it.
TEST_F(MenuLayoutTest, MenuScreensKeepTheirButtonsApart)
{
    for (const char* level : {"menu tesk.level", "AAMenu.level", "How to play.level", "credits.level"})
    {
        Load(level, "Data/Levels/");
        // The buttons are collected after each load, because the previous level's objects are gone
        // by then.
        ExpectNoOverlap(LevelButtons(), level);
    }
    Load("AAMenu.level", "Data/Levels/");
    const Quad board = PaintedQuad(*FindObjectByName("option_screen"));
    // Here the buttons are measured at full pulse against the options board at rest, as on the
    // pause pages.
    for (GameObject* button : LevelButtons())
        EXPECT_TRUE(Inside(PaintedQuad(*button, kPulse), board)) << button->mName << " leaves the options board";
}

TEST_F(MenuLayoutTest, TheMainMenuExitIsCentredAndHiddenByItsDialog)
{
    Load("menu tesk.level", "Data/Levels/");
    GameObject* exit = FindObjectByName("exit_object");
    ASSERT_NE(exit, nullptr);
    const Graphics::Camera* camera = GraphicsSystem::Instance().GetLayerCamera(1);
    ASSERT_NE(camera, nullptr);
    const Quad paint = PaintedQuad(*exit);
    // Takes the middle of the painted part, not the object's position, because a picture's
    // transparent margins can be uneven. Corners at x 500 and 780 would give 640.
    const float centre = (paint.mCorners[0].x + paint.mCorners[1].x) / 2.0f;
    EXPECT_NEAR(centre, camera->mPosition.x, 2.0f) << "the exit plank " << Describe(paint);

    // Sets the clicked flag directly instead of moving the cursor; the frame after it is what
    // brings up the dialog.
    exit->GetComponent<BoolButton>()->mClicked = true;
    RunFrames(1);
    GameObject* panel = FindObjectByName("decision_button");
    ASSERT_NE(panel, nullptr);
    // The exit is taken at full pulse and the panel at rest, so the button stays covered even
    // while it is grown.
    EXPECT_TRUE(Inside(PaintedQuad(*exit, kPulse), PaintedQuad(*panel)))
        << "the exit button peeks out from under " << Describe(PaintedQuad(*panel));
    // The two answers must fit on the panel when grown and must not touch each other, since a
    // click between them would otherwise be ambiguous.
    std::vector<GameObject*> answers{FindObjectByName("yes_button"), FindObjectByName("no_button")};
    for (GameObject* answer : answers)
        EXPECT_TRUE(Inside(PaintedQuad(*answer, kPulse), PaintedQuad(*panel))) << answer->mName;
    ExpectNoOverlap(answers, "exit dialog");
}
}
