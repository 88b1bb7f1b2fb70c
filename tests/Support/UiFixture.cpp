/*
 * Starts the engine headless for menu tests and drives input by setting the cursor and sending
 * messages straight to Input. A press or release needs a frame to take effect, so the click and
 * tap helpers run one after each.
 */
#include "Support/UiFixture.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"

void UiFixture::SetUp()
{
    EngineFixture::SetUp();
    Application& app = Application::Instance();
    app.mClientWidth = 1280.0f;
    app.mClientHeight = 720.0f;
    StartHeadless();
    Input::Instance().Initialize();
    Input::Instance().mCursor = {0.0f, 0.0f};
}

void UiFixture::TearDown()
{
    Input::Instance().Initialize();
    Input::Instance().mCursor = {0.0f, 0.0f};
    Application::Instance().mWindow = nullptr;
    EngineFixture::TearDown();
}

Vec2 UiFixture::ToClient(Vec2 ui)
{
    // Maps x from -1253..1253 to 0..1280 and y from 710..-710 to 0..720, flipping y: (0, 0) gives
    // (640, 360) and (1253, 710) gives (1280, 0).
    return {(ui.x + 1253.0f) * 640.0f / 1253.0f, (710.0f - ui.y) * 360.0f / 710.0f};
}

void UiFixture::MoveCursor(Vec2 client) { Input::Instance().mCursor = client; }

void UiFixture::PressLeft() { Input::Instance().HandleMessage(InputMessage::LeftDown, 0); }

void UiFixture::ReleaseLeft() { Input::Instance().HandleMessage(InputMessage::LeftUp, 0); }

void UiFixture::ClickAt(Vec2 client)
{
    MoveCursor(client);
    PressLeft();
    RunFrames(1);
    ReleaseLeft();
    RunFrames(1);
}

void UiFixture::PressKey(int key) { Input::Instance().HandleMessage(InputMessage::KeyDown, key); }

void UiFixture::TapKey(int key)
{
    PressKey(key);
    RunFrames(1);
    Input::Instance().HandleMessage(InputMessage::KeyUp, key);
    RunFrames(1);
}
