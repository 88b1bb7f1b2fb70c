/*
 * Follows input from SDL events and virtual keys to what game code reads. HandleMessage records a
 * press or release, and the next Update turns the records into the states triggered, held and up,
 * merges in the controller's record and sends mouse events to subscribers. Input is a singleton,
 * so InputTest and PadKeyTest call Initialize before and after a test to drop leftover keys. Other
 * tests cover key translation, input claimed by the UI, cursor to world mapping and whole engine
 * frames.
 */
#include "Engine/Core/Input.h"

#include "Engine/Core/Globals.h"

#include "Engine/Core/WindowEvents.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/VirtualKeys.h"
#include "Support/EngineFixture.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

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
    // Two translations in a row: SDL's key to a virtual key, then to the index in Input's table.
    // Keypad 5 becomes virtual key 101 and then '5', the entry the top-row digit also uses.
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
    // Takes a virtual key, not an SDL key; nothing can be read from it until the next Update.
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
    // Letters are looked up without regard to case, and -1 asks about any key.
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

TEST_F(InputTest, OutOfTableCodesAreNeverDown)
{
    // A code beyond the table is dropped rather than wrapped onto another key: even the any-key
    // query stays false.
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
    // The wheel delta sits in the upper half of a 32-bit word and 120 is one notch, so this reads
    // as 1.0.
    mInput.HandleMessage(InputMessage::Wheel, static_cast<int64_t>(120) << 16);
    EXPECT_FLOAT_EQ(mInput.mWheel, 1.0f);
    mInput.Update();
    // The first Update keeps the value so the frame's game code can read it; the second clears it.
    EXPECT_FLOAT_EQ(mInput.mWheel, 1.0f);
    mInput.Update();
    EXPECT_FLOAT_EQ(mInput.mWheel, 0.0f);
    // Cutting -240 to 16 bits first (65296) keeps sign bits out of the higher part; read back as
    // signed it gives -240 / 120 = -2.
    mInput.HandleMessage(InputMessage::Wheel, static_cast<int64_t>(static_cast<uint16_t>(-240)) << 16);
    EXPECT_FLOAT_EQ(mInput.mWheel, -2.0f);
}

// Counts mouse events on a game object. An event needs two links to arrive: the dispatcher must
// know the owner's mEvents as a subscriber for that event type, and mEvents must have a handler
// for it.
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

TEST_F(InputTest, TheLeftButtonClicksOnceWhenItGoesDownAndReleasesOnceWhenItComesUp)
{
    GameObject* go = GameObjectManager::Instance().CreateObject("listener", true);
    auto* recorder = go->AddComponent<ClickRecorder>();
    mInput.HandleMessage(InputMessage::LeftDown, 0);
    mInput.Update();
    EXPECT_TRUE(mInput.IsMouseTriggered(0));
    mInput.Update();
    EXPECT_FALSE(mInput.IsMouseTriggered(0));
    EXPECT_EQ(recorder->clicks.size(), 1u) << "held frames send no more clicks";
    mInput.HandleMessage(InputMessage::LeftUp, 0);
    mInput.Update();
    EXPECT_EQ(recorder->clicks.size(), 1u);
    EXPECT_EQ(recorder->releases.size(), 1u);
    mInput.Update();
    EXPECT_EQ(recorder->releases.size(), 1u);
}

bool gUiWants = false;
bool UiWants(const Input&) { return gUiWants; }

TEST_F(InputTest, APressTheUiTakesStaysOutOfTheGameUntilItsRelease)
{
    GameObject* go = GameObjectManager::Instance().CreateObject("listener", true);
    auto* recorder = go->AddComponent<ClickRecorder>();
    mInput.mUiTakesMouse = &UiWants;
    mInput.mUiTakesKeyboard = &UiWants;
    gUiWants = true;
    // Who owns a press is settled in the Update that first sees it, so both go down while the hook
    // says yes.
    mInput.HandleMessage(InputMessage::LeftDown, 0);
    Press('D');
    mInput.Update();
    // The UI stops wanting input while the presses are held: they stay its own.
    gUiWants = false;
    mInput.Update();
    // mMouse keeps the real button state for the UI, while IsMouseTriggered gives the game's view.
    EXPECT_EQ(mInput.mMouse[0], 1) << "the UI is fed every press";
    EXPECT_FALSE(mInput.IsMouseTriggered(0));
    EXPECT_FALSE(mInput.IsPressed('D'));
    EXPECT_FALSE(mInput.IsPressed(-1));
    mInput.HandleMessage(InputMessage::LeftUp, 0);
    Release('D');
    mInput.Update();
    EXPECT_TRUE(recorder->clicks.empty());
    EXPECT_TRUE(recorder->releases.empty()) << "no release for a click the game never had";

    // The next presses are the game's.
    mInput.HandleMessage(InputMessage::LeftDown, 0);
    Press('D');
    mInput.Update();
    EXPECT_TRUE(mInput.IsMouseTriggered(0));
    EXPECT_TRUE(mInput.IsTriggered('D'));
    EXPECT_EQ(recorder->clicks.size(), 1u);
    // Input lives on after this test, so the hooks come off again.
    mInput.mUiTakesMouse = mInput.mUiTakesKeyboard = nullptr;
}

// Frames as the frame loop runs them: the input update, then the pump, then
// game code reads. Each case lists what each frame's pump delivers ('d' down,
// 'u' up) and the state game code then reads in each frame: '2' triggered,
// '1' held, '0' up. The first frame reads what no pump has brought yet.
struct PumpCase
{
    const char* name;
    std::vector<std::string> pumps;
    std::string states;
};

void PrintTo(const PumpCase& c, std::ostream* os) { *os << c.name; }

class InputPumpTest : public InputTest, public ::testing::WithParamInterface<PumpCase>
{
protected:
    // Hands the event straight to WindowProc, as the pump would: the space key when key is true,
    // otherwise the left button at (10, 20).
    static void Send(Uint32 type, bool key)
    {
        SDL_Event event{};
        event.type = type;
        if (key)
            event.key.keysym.sym = SDLK_SPACE;
        else
        {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = 10;
            event.button.y = 20;
        }
        WindowProc(event);
    }
};

TEST_P(InputPumpTest, EveryPressTheQueueSawIsTriggeredOnceAndEveryReleaseShows)
{
    GameObject* go = GameObjectManager::Instance().CreateObject("listener", true);
    auto* recorder = go->AddComponent<ClickRecorder>();
    std::string keyStates, mouseStates;
    for (const std::string& pump : GetParam().pumps)
    {
        // Update runs before this frame's events, so they show in the next frame at the earliest
        // and the first state is '0'.
        mInput.Update();
        for (char c : pump)
        {
            // Key and button get the same sequence, so one expected string serves for both.
            Send(c == 'd' ? SDL_KEYDOWN : SDL_KEYUP, true);
            Send(c == 'd' ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, false);
        }
        keyStates += mInput.IsTriggered(' ') ? '2' : mInput.IsPressed(' ') ? '1' : '0';
        mouseStates += static_cast<char>('0' + mInput.mMouse[0]);
        EXPECT_EQ(mInput.IsMouseTriggered(0), mInput.mMouse[0] == 2);
    }
    EXPECT_EQ(keyStates, GetParam().states);
    EXPECT_EQ(mouseStates, GetParam().states);
    size_t presses = 0, releases = 0;
    for (size_t i = 0; i < GetParam().states.size(); ++i)
    {
        presses += GetParam().states[i] == '2';
        // A release is a step from '1' or '2' to '0'; i > 0 keeps the look back inside the string.
        // "0202" gives two presses and one release, since the second tap is still down at the end.
        releases += GetParam().states[i] == '0' && i > 0 && GetParam().states[i - 1] != '0';
    }
    EXPECT_EQ(recorder->clicks.size(), presses) << "one click per press";
    EXPECT_EQ(recorder->releases.size(), releases);
}

// A press and release in one pump still give a '2': the release is held back for one Update, so
// "du" reads 0, 2, 0. While held, "ud" ends down and reads as one unbroken hold, but "udu" ends
// with a tap of its own, shown as 0 and then 2.
INSTANTIATE_TEST_SUITE_P(
    Pumps, InputPumpTest,
    ::testing::Values(PumpCase{"held", {"d", "", "", "u", ""}, "02110"},
                      PumpCase{"tapped within one pump", {"du", "", ""}, "020"},
                      PumpCase{"let go in the next pump", {"d", "u", ""}, "020"},
                      PumpCase{"tapped in two pumps running", {"du", "du", "", ""}, "0202"},
                      PumpCase{"tapped, then held", {"du", "d", "", "", "u", ""}, "020210"},
                      PumpCase{"let go and pressed again while held", {"d", "", "ud", "", "u", ""}, "021110"},
                      PumpCase{"let go and tapped while held", {"d", "", "udu", "", ""}, "02102"}),
    [](const ::testing::TestParamInfo<PumpCase>& info) {
        // gtest allows just letters, digits and underscores in a test name. The cast matters
        // because isalnum is undefined for negative char values.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(ScreenToWorldTest, CursorMapsThroughTheCameraView)
{
    // In order: the view's size in pixels, its offset in the window, the camera's position and the
    // size of the world it shows.
    const CameraView view{{1280, 720}, {0, 0}, {100, 50}, {2560, 1440}};
    const Vec2 centre = ScreenToWorld({640, 360}, 1280, 720, view);
    EXPECT_FLOAT_EQ(centre.x, 100);
    EXPECT_FLOAT_EQ(centre.y, 50);
    const Vec2 corner = ScreenToWorld({0, 0}, 1280, 720, view);
    // The corner is half the shown world away: 1280 to the left and 720 up, since cursor y grows
    // downward and world y upward.
    EXPECT_FLOAT_EQ(corner.x, 100 - 1280);
    EXPECT_FLOAT_EQ(corner.y, 50 + 720);
}

TEST(ScreenToWorldTest, CursorIsMeasuredFromTheViewBetweenTheBars)
{
    // An 800 x 600 window shows the view in 800 x 450 pixels, 75 above the bottom edge.
    const CameraView letterbox{{800, 450}, {0, 75}, {100, 50}, {2560, 1440}};
    // 300 less the 75 pixel bar is 225, half of the 450 pixel view, so this is the camera's
    // centre.
    EXPECT_EQ(ScreenToWorld({400, 300}, 800, 600, letterbox), (Vec2{100, 50}));
    EXPECT_EQ(ScreenToWorld({0, 75}, 800, 600, letterbox), (Vec2{100 - 1280, 50 + 720}));
    EXPECT_EQ(ScreenToWorld({800, 525}, 800, 600, letterbox), (Vec2{100 + 1280, 50 - 720}));
    // A 2000 x 600 window: 1067 pixels wide, 466 from the left edge.
    const CameraView pillarbox{{1067, 600}, {466, 0}, {0, 0}, {2560, 1440}};
    const Vec2 centre = ScreenToWorld({466 + 533.5f, 300}, 2000, 600, pillarbox);
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    EXPECT_NEAR(ScreenToWorld({466, 0}, 2000, 600, pillarbox).x, -1280, 1e-3);
}

TEST_F(InputTest, MouseWorldPositionIsOriginWithoutAMainCamera)
{
    // StartUp makes the layers; resetting the camera of layer 1 leaves nothing to map the cursor
    // through, and the answer is then the origin although the cursor is elsewhere.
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
    // The release gets a frame of its own, so the next KeyDown counts as a new press.
    input.HandleMessage(InputMessage::KeyUp, 'T');
    RunFrames(1);
    input.HandleMessage(InputMessage::KeyDown, 'T');
    RunFrames(1);
    EXPECT_FALSE(gShowDebugEditor);
    // T is still down here; clearing it keeps the key out of later tests.
    input.Initialize();
}

TEST_F(FrameInputTest, ATapOfTWithinOneFrameTogglesTheDebugEditorOnce)
{
    StartHeadless();
    SDL_Event event{};
    event.key.keysym.sym = SDLK_t;
    // Both events arrive before the frame runs, so its Update sees a key that went down and came
    // up again.
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
    {
        event.type = type;
        WindowProc(event);
    }
    RunFrames(1);
    EXPECT_TRUE(gShowDebugEditor);
    RunFrames(2);
    EXPECT_TRUE(gShowDebugEditor);
    EXPECT_FALSE(Input::Instance().IsPressed('T'));
}
}

namespace
{
// One controller in slot 0, as PollGamepads leaves it.
void SetPad(uint16_t buttons, float leftX = 0.0f, float leftY = 0.0f, float rightTrigger = 0.0f)
{
    gGamepadCount = 1;
    gGamepadConnected[0] = true;
    GamepadState& pad = gGamepads[0];
    // Bit n of the mask becomes mButtons[n]. mPrevButtons is left alone, so the tests rely on
    // Input's own memory of the last Update to tell triggered from held.
    for (int bit = 0; bit < 16; ++bit)
        pad.mButtons[bit] = (buttons >> bit) & 1u;
    pad.mLeftX = leftX;
    pad.mLeftY = leftY;
    pad.mRightTrigger = rightTrigger;
}

// mKeys lists the keys a control must press; the test's other keys must stay up.
struct PadKeyCase
{
    const char* mName;
    uint16_t mButtons;
    float mLeftX, mLeftY;
    std::vector<int> mKeys;
};

class PadKeyTest : public EngineFixture, public ::testing::WithParamInterface<PadKeyCase>
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::Instance().Initialize();
    }
    void TearDown() override
    {
        Input::Instance().Initialize();
        EngineFixture::TearDown();
    }
};

TEST_P(PadKeyTest, ControlsPressTheirKeysAndNoOthers)
{
    Input& input = Input::Instance();
    const PadKeyCase& c = GetParam();
    SetPad(c.mButtons, c.mLeftX, c.mLeftY);
    input.Update();
    // Going through keys that are not expected as well catches a control that presses one too
    // many.
    for (int key : {int('A'), int('D'), int('W'), int('S'), 13, 27, int(' '), int('T')})
    {
        const bool bound = std::find(c.mKeys.begin(), c.mKeys.end(), key) != c.mKeys.end();
        EXPECT_EQ(input.IsTriggered(key), bound) << c.mName << ", key " << key;
        EXPECT_EQ(input.IsPressed(key), bound) << c.mName << ", key " << key;
    }
    EXPECT_TRUE(input.IsPressed(-1));
    input.Update();
    for (int key : c.mKeys)
    {
        EXPECT_FALSE(input.IsTriggered(key)) << c.mName << ": triggered only in the first update";
        EXPECT_TRUE(input.IsPressed(key)) << c.mName;
    }
    // The keyboard's own table never sees the controller.
    EXPECT_TRUE(std::all_of(std::begin(input.mKeys), std::end(input.mKeys), [](uint8_t k) { return k == 0; }));
    SetPad(0);
    input.Update();
    for (int key : c.mKeys)
        EXPECT_FALSE(input.IsPressed(key)) << c.mName;
}

// A stick at 0.5 already counts as pushed, a diagonal presses two keys, and the south button gives
// both W and 13.
INSTANTIATE_TEST_SUITE_P(
    Controls, PadKeyTest,
    ::testing::Values(PadKeyCase{"d-pad left", kPadDpadLeft, 0, 0, {'A'}},
                      PadKeyCase{"stick left", 0, -1.0f, 0, {'A'}},
                      PadKeyCase{"d-pad right", kPadDpadRight, 0, 0, {'D'}},
                      PadKeyCase{"stick right", 0, 0.5f, 0, {'D'}},
                      PadKeyCase{"d-pad up", kPadDpadUp, 0, 0, {'W'}},
                      PadKeyCase{"stick down", 0, 0, -0.7f, {'S'}},
                      PadKeyCase{"south", kPadA, 0, 0, {'W', 13}},
                      PadKeyCase{"start", kPadStart, 0, 0, {27}},
                      PadKeyCase{"stick up and right", 0, 0.8f, 0.8f, {'D', 'W'}}),
    [](const ::testing::TestParamInfo<PadKeyCase>& info) {
        std::string name = info.param.mName;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_F(InputTest, KeyboardAndControllerHoldTheSameKeyTogether)
{
    Press('D');
    SetPad(kPadDpadRight);
    mInput.Update();
    EXPECT_TRUE(mInput.IsTriggered('D'));
    // Letting go of the d-pad leaves the key held on the keyboard, and the other way round.
    SetPad(0);
    mInput.Update();
    EXPECT_TRUE(mInput.IsPressed('D'));
    // The pad takes over in the same Update that sees the key released, so the hold has no gap.
    SetPad(kPadDpadRight);
    Release('D');
    mInput.Update();
    EXPECT_TRUE(mInput.IsPressed('D'));
}

TEST_F(InputTest, TheRightTriggerOrShoulderShootsWithoutMouseEvents)
{
    GameObject* go = GameObjectManager::Instance().CreateObject("listener", true);
    auto* recorder = go->AddComponent<ClickRecorder>();
    SetPad(0, 0, 0, kPadTriggerThreshold - 1.0f);
    mInput.Update();
    EXPECT_FALSE(mInput.IsMouseTriggered(0)) << "a light touch is not a pull";
    SetPad(0, 0, 0, 255.0f);
    mInput.Update();
    EXPECT_TRUE(mInput.IsMouseTriggered(0));
    EXPECT_TRUE(mInput.IsPadShotTriggered());
    EXPECT_FALSE(mInput.IsMouseTriggered(1));
    mInput.Update();
    EXPECT_FALSE(mInput.IsMouseTriggered(0));
    // An Update with nothing held is needed between shots, or the shoulder would just continue the
    // trigger's hold.
    SetPad(0);
    mInput.Update();
    SetPad(kPadRightShoulder);
    mInput.Update();
    EXPECT_TRUE(mInput.IsPadShotTriggered());
    // A real click in the same update is the mouse's.
    mInput.HandleMessage(InputMessage::LeftDown, 0);
    SetPad(0);
    mInput.Update();
    SetPad(kPadRightShoulder);
    mInput.Update();
    EXPECT_TRUE(mInput.IsMouseTriggered(0));
    EXPECT_TRUE(mInput.IsPadShotTriggered()) << "the mouse is held, not newly pressed";
    EXPECT_EQ(recorder->releases.size(), 0u);
    // Three pad shots were fired as well, and none of them sent a click.
    EXPECT_EQ(recorder->clicks.size(), 1u) << "only the mouse's press clicks";
    mInput.HandleMessage(InputMessage::LeftUp, 0);
}

TEST_F(InputTest, FunctionKeysAreReadByTheirEntry)
{
    Press(TranslateKey(SdlKeyToVirtualKey(SDLK_F5)));
    mInput.Update();
    // 116 is also the code of 't', which IsTriggered folds to 'T', so a function key has to be
    // asked for by its table entry.
    EXPECT_TRUE(mInput.IsEntryTriggered(116));
    EXPECT_FALSE(mInput.IsTriggered('T')) << "F5 is not T";
    EXPECT_FALSE(mInput.IsEntryTriggered('T'));
    Release(116);
}
}
