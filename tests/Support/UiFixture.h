// UiFixture: the engine started headless without a level, a 1280 x 720
// client area, and the mouse driven the way the window's event handling
// drives it (cursor in client pixels, the button seen from the next frame).
// Helpers make screen-space menu objects with a button.
//
// Usage: class MyTest : public UiFixture {};  auto* b = MakeScreenButton<BoolButton>({0, 0}, {200, 100});
//        ClickAt(ToClient({0, 0})); EXPECT_TRUE(b->mClicked);
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Support/EngineFixture.h"

class UiFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    template <typename T>
    T* MakeScreenButton(Vec2 position, Vec2 scale, const char* name = "button")
    {
        GameObject* object = GameObjectManager::Instance().CreateObject(name, true);
        object->mMode = 2;
        object->mTransform->mPosition = position;
        object->mTransform->mScale = scale;
        object->AddComponent<Graphics::Renderable>();
        return object->AddComponent<T>();
    }

    // A UI-space point to client pixels.
    static Vec2 ToClient(Vec2 ui);
    void MoveCursor(Vec2 client);
    void PressLeft();
    void ReleaseLeft();
    // Press, one frame, release, one frame, at a client point.
    void ClickAt(Vec2 client);
    void PressKey(int key);
    // Down for one frame, then up for the next.
    void TapKey(int key);
};
