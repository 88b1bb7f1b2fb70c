/*
 * Plays through the exit dialog in a fixture level: clicking the exit object pauses the game and
 * builds a decision panel with yes and no buttons. No removes all three and resumes, yes stops the
 * application. The clicks are broadcast as world positions, so they must match where the objects
 * really are.
 */
#include "Game/UI/Confirmation.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Globals.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Game/UI/MenuButtons.h"
#include "Support/UiFixture.h"

namespace
{
class ConfirmationTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RequestLevelChange("exit-menu.level", FixtureLevelDirectory());
        ProcessLevelChange();
        RunFrames(1);
    }

    // A left click at a world point, as the input update broadcasts it.
    void ClickWorld(Vec2 at)
    {
        // Press and release share one point, which makes a full click; the frame afterwards lets
        // the components act on it.
        MouseClickEvent click(at.x, at.y);
        EventDispatcher::Instance().Broadcast(&click);
        MouseReleaseEvent release(at.x, at.y);
        EventDispatcher::Instance().Broadcast(&release);
        RunFrames(1);
    }
};

TEST_F(ConfirmationTest, ExitAsksAroundTheCameraAndNoTakesItBack)
{
    GameObject* exit = FindObjectByName("exit_object");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->mMode, 0);
    EXPECT_EQ(exit->mTransform->mPosition, (Vec2{120.0f, -400.0f}));
    EXPECT_EQ(exit->GetComponent<Graphics::Renderable>()->mLayer, 0);
    // Lit up under the cursor like every menu button.
    EXPECT_TRUE(exit->GetComponent<BoolButton>()->mUseHoverColor);

    Graphics::Camera* camera = GraphicsSystem::Instance().GetLayerCamera(1);
    ASSERT_NE(camera, nullptr);
    // Moving the camera off the origin shows that the dialog is placed relative to it: the panel
    // at 500 - 150 = 350, yes 400 to the left and no 140 to the right.
    camera->mPosition = {1000.0f, 500.0f};
    ClickWorld({120.0f, -400.0f});
    EXPECT_TRUE(gGamePaused);
    GameObject* decision = FindObjectByName("decision_button");
    GameObject* yes = FindObjectByName("yes_button");
    GameObject* no = FindObjectByName("no_button");
    ASSERT_TRUE(decision && yes && no);
    EXPECT_EQ(decision->mTransform->mPosition, (Vec2{1000.0f, 350.0f}));
    EXPECT_EQ(yes->mTransform->mPosition.x, 600.0f) << "moved by the set-up pulse only in size";
    EXPECT_EQ(no->mTransform->mPosition, (Vec2{1140.0f, 350.0f}));
    EXPECT_EQ(yes->GetComponent<CloseButton>()->levelName, "AAMenu.level");
    // The click has been used up, so it cannot open the dialog again on a later frame.
    EXPECT_FALSE(exit->GetComponent<BoolButton>()->mClicked);

    ClickWorld({120.0f, -400.0f});
    // Comparing pointers shows that the first no button is still there and was not rebuilt.
    EXPECT_EQ(FindObjectByName("no_button"), no) << "a second exit click builds nothing new";

    ClickWorld(no->mTransform->mPosition);
    EXPECT_FALSE(gGamePaused);
    EXPECT_EQ(FindObjectByName("decision_button"), nullptr);
    EXPECT_EQ(FindObjectByName("yes_button"), nullptr);
    EXPECT_EQ(FindObjectByName("no_button"), nullptr);

    // Set by hand so that the last check sees a real change to false.
    Application::Instance().mRunning = true;
    ClickWorld({120.0f, -400.0f});
    ClickWorld(FindObjectByName("yes_button")->mTransform->mPosition);
    EXPECT_FALSE(Application::Instance().mRunning) << "yes ends the program";
}
}
