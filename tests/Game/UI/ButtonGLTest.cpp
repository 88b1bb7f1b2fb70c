#include "Game/UI/Button.h"

#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/UI/MenuButtons.h"
#include "Support/GLFixture.h"

namespace
{
class ButtonGLTest : public GLFixture
{
protected:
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

    Input::Instance().mCursor = {5.0f, 5.0f};
    button->Update();
    FramePixels frame = DrawFrame();
    EXPECT_TRUE(NearColour(frame.At(kWidth / 2, kHeight / 2), 51, 51, 51, 4));
    EXPECT_TRUE(NearColour(frame.At(10, kHeight / 2), 0, 0, 0));

    Input::Instance().mCursor = {kWidth / 2.0f, kHeight / 2.0f};
    button->Update();
    frame = DrawFrame();
    EXPECT_TRUE(NearColour(frame.At(kWidth / 2, kHeight / 2), 0, 255, 0));

    MouseClickEvent press;
    button->HandleMouseClick(&press);
    button->Update();
    frame = DrawFrame();
    SaveFrame(frame, "ButtonPressed.png");
    EXPECT_TRUE(NearColour(frame.At(kWidth / 2, kHeight / 2), 0, 0, 255)) << "pressed wins over hovered";
}
}
