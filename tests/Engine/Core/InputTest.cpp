#include "Engine/Core/Input.h"

#include "Engine/Core/Globals.h"

#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/VirtualKeys.h"
#include "Support/EngineFixture.h"

#include <SDL_keycode.h>

namespace
{
struct KeyCase
{
    int32_t sdlKey;
    int tableIndex;
};

class KeyTableTest : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(KeyTableTest, SdlKeyLandsAtItsTableIndex)
{
    EXPECT_EQ(TranslateKey(SdlKeyToVirtualKey(GetParam().sdlKey)), GetParam().tableIndex);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTableTest,
                         ::testing::Values(KeyCase{SDLK_a, 'A'}, KeyCase{SDLK_t, 'T'}, KeyCase{SDLK_z, 'Z'},
                                           KeyCase{SDLK_0, '0'}, KeyCase{SDLK_5, '5'}, KeyCase{SDLK_KP_5, '5'},
                                           KeyCase{SDLK_KP_0, '0'}, KeyCase{SDLK_KP_9, '9'},
                                           KeyCase{SDLK_RETURN, 13}, KeyCase{SDLK_KP_ENTER, 13},
                                           KeyCase{SDLK_ESCAPE, 27}, KeyCase{SDLK_SPACE, 32},
                                           KeyCase{SDLK_LSHIFT, 16}, KeyCase{SDLK_RCTRL, 17},
                                           KeyCase{SDLK_LALT, 10}, KeyCase{SDLK_LEFT, 37}, KeyCase{SDLK_UP, 38},
                                           KeyCase{SDLK_RIGHT, 39}, KeyCase{SDLK_DOWN, 40},
                                           KeyCase{SDLK_DELETE, 127}, KeyCase{SDLK_MINUS, '-'},
                                           KeyCase{SDLK_KP_MINUS, '-'}, KeyCase{SDLK_PERIOD, '.'},
                                           KeyCase{SDLK_KP_PERIOD, '.'}, KeyCase{SDLK_BACKSPACE, 8},
                                           KeyCase{SDLK_TAB, 9}));

TEST(KeyTableTest, UnknownKeysHaveNoEntry) { EXPECT_EQ(SdlKeyToVirtualKey(SDLK_AUDIOPLAY), -1); }

class InputTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        mInput.Initialize();
    }
    void TearDown() override
    {
        mInput.Initialize();
        EngineFixture::TearDown();
    }
    void Press(int vk) { mInput.HandleMessage(InputMessage::KeyDown, vk); }
    void Release(int vk) { mInput.HandleMessage(InputMessage::KeyUp, vk); }

    Input& mInput = Input::Instance();
};

TEST_F(InputTest, KeyIsTriggeredOneFrameThenHeldThenUp)
{
    Press('T');
    EXPECT_FALSE(mInput.IsTriggered('T')) << "triggered only after the update";
    mInput.Update();
    EXPECT_TRUE(mInput.IsTriggered('T'));
    EXPECT_TRUE(mInput.IsTriggered('t'));
    EXPECT_TRUE(mInput.IsPressed('T'));
    EXPECT_TRUE(mInput.IsTriggered(-1));
    mInput.Update();
    EXPECT_FALSE(mInput.IsTriggered('T'));
    EXPECT_TRUE(mInput.IsPressed('T'));
    Release('T');
    mInput.Update();
    EXPECT_FALSE(mInput.IsPressed('T'));
    EXPECT_FALSE(mInput.IsPressed(-1));
}

TEST_F(InputTest, PressAndReleaseBetweenUpdatesIsNeverSeen)
{
    Press(' ');
    Release(' ');
    mInput.Update();
    EXPECT_FALSE(mInput.IsPressed(' '));
    EXPECT_FALSE(mInput.IsTriggered(-1));
}

TEST_F(InputTest, OutOfTableCodesAreNeverDown)
{
    Press(300);
    mInput.Update();
    EXPECT_FALSE(mInput.IsPressed(300));
    EXPECT_FALSE(mInput.IsPressed(-7));
    EXPECT_FALSE(mInput.IsTriggered(-1));
}

TEST_F(InputTest, KeypadAndTopRowDigitShareAnEntry)
{
    Press(101);  // keypad 5
    mInput.Update();
    EXPECT_TRUE(mInput.IsTriggered('5'));
}

TEST_F(InputTest, WheelNotchesLastUntilTheSecondUpdate)
{
    mInput.HandleMessage(InputMessage::Wheel, static_cast<int64_t>(120) << 16);
    EXPECT_FLOAT_EQ(mInput.mWheel, 1.0f);
    mInput.Update();
    EXPECT_FLOAT_EQ(mInput.mWheel, 1.0f);
    mInput.Update();
    EXPECT_FLOAT_EQ(mInput.mWheel, 0.0f);
    mInput.HandleMessage(InputMessage::Wheel, static_cast<int64_t>(static_cast<uint16_t>(-240)) << 16);
    EXPECT_FLOAT_EQ(mInput.mWheel, -2.0f);
}

class ClickRecorder : public Component
{
public:
    void Initialize() override
    {
        mOwner->mEvents.RegisterHandler(this, &ClickRecorder::OnClick);
        mOwner->mEvents.RegisterHandler(this, &ClickRecorder::OnRelease);
        EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<MouseClickEvent>());
        EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<MouseReleaseEvent>());
    }
    void OnClick(MouseClickEvent* e) { clicks.push_back({e->x, e->y}); }
    void OnRelease(MouseReleaseEvent* e) { releases.push_back({e->x, e->y}); }
    std::vector<Vec2> clicks;
    std::vector<Vec2> releases;
};

TEST_F(InputTest, HoldingTheLeftButtonClicksEveryFrameAndReleasingSendsOneRelease)
{
    GameObject* go = GameObjectManager::Instance().CreateObject("listener", true);
    auto* recorder = go->AddComponent<ClickRecorder>();
    mInput.HandleMessage(InputMessage::LeftDown, 0);
    mInput.Update();
    EXPECT_TRUE(mInput.IsMouseTriggered(0));
    mInput.Update();
    EXPECT_FALSE(mInput.IsMouseTriggered(0));
    EXPECT_EQ(recorder->clicks.size(), 2u);
    mInput.HandleMessage(InputMessage::LeftUp, 0);
    mInput.Update();
    EXPECT_EQ(recorder->clicks.size(), 2u);
    EXPECT_EQ(recorder->releases.size(), 1u);
    mInput.Update();
    EXPECT_EQ(recorder->releases.size(), 1u);
}

TEST(ScreenToWorldTest, CursorMapsThroughTheCameraView)
{
    const CameraView view{{1280, 720}, {0, 0}, {100, 50}, {2560, 1440}};
    const Vec2 centre = ScreenToWorld({640, 360}, 1280, 720, view);
    EXPECT_FLOAT_EQ(centre.x, 100);
    EXPECT_FLOAT_EQ(centre.y, 50);
    const Vec2 corner = ScreenToWorld({0, 0}, 1280, 720, view);
    EXPECT_FLOAT_EQ(corner.x, 100 - 1280);
    EXPECT_FLOAT_EQ(corner.y, 50 + 720);
}

TEST_F(InputTest, MouseWorldPositionIsOriginWithoutAMainCamera)
{
    GraphicsSystem::Instance().StartUp();
    GraphicsSystem::Instance().mLayers[1]->mCamera.Reset();
    mInput.mCursor = {10, 10};
    EXPECT_EQ(mInput.GetMouseWorldPosition(), (Vec2{0, 0}));
}
}

namespace
{
class FrameInputTest : public EngineFixture
{
};

TEST_F(FrameInputTest, TTogglesTheDebugEditorOncePerPress)
{
    StartHeadless();
    Input& input = Input::Instance();
    input.HandleMessage(InputMessage::KeyDown, 'T');
    RunFrames(1);
    EXPECT_TRUE(gShowDebugEditor);
    RunFrames(3);
    EXPECT_TRUE(gShowDebugEditor) << "holding T toggles once";
    input.HandleMessage(InputMessage::KeyUp, 'T');
    RunFrames(1);
    input.HandleMessage(InputMessage::KeyDown, 'T');
    RunFrames(1);
    EXPECT_FALSE(gShowDebugEditor);
    input.Initialize();
}
}
