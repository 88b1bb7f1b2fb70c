/*
 * Checks a dialogue that opens a box near the camera when the player touches its trigger and then
 * goes through its pages by time or by input. MakeDialogue sets up the trigger and touches it, so
 * each test starts with the dialogue already begun. The tests look the box up by name every time,
 * because it disappears when the last page is over, and they read the input lock to see whether
 * the player is held.
 */
#include "Game/LevelObjects/Dialogue.h"

#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObjectManager.h"

#include "Support/LevelObjectsFixture.h"

#include <functional>

namespace
{
class DialogueTest : public LevelObjectsFixture
{
protected:
    Dialogue* MakeDialogue(bool stop, float time, std::vector<std::string> pages)
    {
        StartLevelObjects();
        Steps(2);
        GameObject* trigger = MakeStaticBox("talk", {3000, 90}, {100, 200}, "Dialogue", true);
        auto* dialogue = trigger->AddComponent<Dialogue>();
        dialogue->StopGame = stop;
        dialogue->timeToDisplay = time;
        // The pages must be in place before the touch, since the touch is what starts the
        // dialogue.
        dialogue->texName = std::move(pages);
        Touch(Player(), trigger);
        Step();
        return dialogue;
    }
    static GameObject* Box() { return FindObjectByName("dialogue"); }
    // The box's height above (positive) or below the camera, in view heights over 2.5.
    static float BoxOffset()
    {
        const Graphics::Camera* camera = GraphicsSystem::Instance().GetLayerCamera(1);
        const Vec2 box = Box()->mTransform->mPosition;
        EXPECT_FLOAT_EQ(box.x, camera->mPosition.x);
        // In a view 1440 high the unit is 1440 / 2.5 = 576, so a box 576 above the camera gives 1
        // and one 576 below gives -1.
        return (box.y - camera->mPosition.y) / (camera->mViewSize.y / 2.5f);
    }
    static Graphics::Texture* Page() { return Box()->GetComponent<Graphics::Renderable>()->mTexture; }
};

const std::vector<std::string> kPages = {"Dialogue walk.png", "Dialogue jump.png", "Dialogue climb.png"};

// One way to advance a page, as a press and its release. The key is 32 for space and 13 for enter,
// and the mouse cases pass 0.
struct AdvanceCase
{
    const char* name;
    InputMessage down;
    InputMessage up;
    int64_t key;
};

class DialogueAdvanceTest : public DialogueTest, public ::testing::WithParamInterface<AdvanceCase>
{
};

TEST_P(DialogueAdvanceTest, AStoppingDialogueAdvancesOnInputAndFreezesThePlayerUntilItsEnd)
{
    MakeDialogue(true, 5.0f, kPages);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Page(), GetTexture(kPages[0]));
    EXPECT_NEAR(BoxOffset(), 1.0f, 1e-4) << "a stopping dialogue sits high";
    // Drawn at the page's pixel size.
    EXPECT_EQ(Box()->mTransform->mScale,
              (Vec2{static_cast<float>(Page()->mWidth), static_cast<float>(Page()->mHeight)}));
    EXPECT_EQ(Box()->mTransform->mScale.y, 320.0f);
    EXPECT_EQ(Box()->mTransform->mZorder, 101.0f);
    EXPECT_TRUE(Machine()->mInputLocked);
    // The walk key stays down through all pages, so an unchanged x shows that the lock holds the
    // player and not a lack of input.
    Hold('D');
    const float x = Position().x;
    for (int page = 1; page <= 3; ++page)
    {
        Steps(3);
        // Press and release go into separate frames, so each round is one complete press and must
        // turn exactly one page.
        Input::Instance().HandleMessage(GetParam().down, GetParam().key);
        Step();
        Input::Instance().HandleMessage(GetParam().up, GetParam().key);
        Step();
        // The third press closes the box, and Page() would then follow a null Box().
        if (page < 3)
        {
            EXPECT_EQ(Page(), GetTexture(kPages[page])) << GetParam().name;
        }
    }
    EXPECT_NEAR(Position().x, x, 1.0f) << "the player cannot walk during the dialogue";
    EXPECT_EQ(Box(), nullptr) << "the third advance ends it";
    EXPECT_FALSE(Machine()->mInputLocked);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DialogueAdvanceTest,
                         ::testing::Values(AdvanceCase{"left click", InputMessage::LeftDown, InputMessage::LeftUp, 0},
                                           AdvanceCase{"right click", InputMessage::RightDown, InputMessage::RightUp, 0},
                                           AdvanceCase{"space", InputMessage::KeyDown, InputMessage::KeyUp, 32},
                                           AdvanceCase{"enter", InputMessage::KeyDown, InputMessage::KeyUp, 13}));

TEST_F(DialogueTest, AStoppingDialogueAlsoPagesAfterItsTime)
{
    MakeDialogue(true, 5.0f, kPages);
    // The two checks stand on either side of the 5 s page time, at about 4.9 s and 5.1 s, with no
    // input sent.
    Seconds(4.9f);
    EXPECT_EQ(Page(), GetTexture(kPages[0]));
    Seconds(0.2f);
    EXPECT_EQ(Page(), GetTexture(kPages[1]));
}

TEST_F(DialogueTest, ANonStoppingDialogueShowsEachPageForItsTimeAndLeavesThePlayerFree)
{
    MakeDialogue(false, 2.0f, kPages);
    EXPECT_FALSE(Machine()->mInputLocked);
    EXPECT_NEAR(BoxOffset(), -1.0f, 1e-4) << "a non-stopping dialogue sits low";
    // With 2 s a page the checks fall at about 1.9, 2.1, 4.1, 5.95 and 6.15 s, so the last two
    // enclose the end of the third page.
    Seconds(1.9f);
    EXPECT_EQ(Page(), GetTexture(kPages[0]));
    Seconds(0.2f);
    EXPECT_EQ(Page(), GetTexture(kPages[1]));
    Seconds(2.0f);
    EXPECT_EQ(Page(), GetTexture(kPages[2]));
    Seconds(1.85f);
    ASSERT_NE(Box(), nullptr);
    Seconds(0.2f);
    EXPECT_EQ(Box(), nullptr) << "gone after 6 s";
}

TEST_F(DialogueTest, ADialogueWithoutPagesShowsNothingAndEndsAtOnce)
{
    // StopGame is on, yet with an empty page list the input must not stay locked, as there would
    // be no page whose end could release it.
    Dialogue* dialogue = MakeDialogue(true, 5.0f, {});
    EXPECT_EQ(Box(), nullptr);
    EXPECT_FALSE(dialogue->mTriggered);
    EXPECT_FALSE(Machine()->mInputLocked);
}
}
