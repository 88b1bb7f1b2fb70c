// Controller events through SDL's own queue: pushed as SDL would post them,
// taken by the frame's event pump, seen by the game from the next frame.
#include "Engine/Core/Engine.h"
#include "Engine/Core/Gamepad.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/WindowEvents.h"
#include "Support/GLFixture.h"

#include <SDL.h>

namespace
{
// Plays the part of opening a device: the instance id is 700 plus the device index, so index 3
// comes back as 703 with no hardware attached.
int OpenPushed(int deviceIndex) { return 700 + deviceIndex; }

class GamepadGLTest : public GLFixture
{
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        SetGamepadOpener(&OpenPushed);
        Input::Instance().Initialize();
    }
    void TearDown() override
    {
        SetGamepadOpener(nullptr);
        ResetGamepads();
        Input::Instance().Initialize();
        GLFixture::TearDown();
    }

    // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a negative
    // value on error.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
};

TEST_F(GamepadGLTest, PushedControllerEventsReachTheGameThroughThePump)
{
    ASSERT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER)) << "the window starts the controller subsystem";
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = 3;  // a device index
    Push(added);
    SDL_Event south{};
    south.type = SDL_CONTROLLERBUTTONDOWN;
    south.cbutton.which = 703;  // the instance id from here on
    south.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    south.cbutton.state = SDL_PRESSED;
    Push(south);
    // Events leave the queue in the order pushed, so device 3 is bound as instance 703 before its
    // button event is looked up.
    PumpWindowEvents();
    EXPECT_EQ(GamepadSlotOfInstance(703), 0);

    // The poll copies what the events left into the pad's record and Update turns the record into
    // keys, so the order matters.
    PollGamepads();
    Input::Instance().Update();
    EXPECT_TRUE(Input::Instance().IsTriggered('W'));
    EXPECT_TRUE(Input::Instance().IsTriggered(13));

    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 703;
    Push(removed);
    PumpWindowEvents();
    EXPECT_EQ(GamepadSlotOfInstance(703), -1);
    PollGamepads();
    Input::Instance().Update();
    EXPECT_FALSE(Input::Instance().IsPressed('W')) << "nothing stays held after unplugging";
}
}
