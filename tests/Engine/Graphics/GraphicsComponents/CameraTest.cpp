#include "Engine/Graphics/GraphicsComponents/Camera.h"

#include "Engine/Core/Application.h"
#include "Engine/Objects/ComponentFactory.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Support/EngineFixture.h"

#include <json/json.h>

namespace
{
// Clip-space x, y of a world point.
Vec2 Project(const Mat4& m, Vec2 p)
{
    return {m.At(0, 0) * p.x + m.At(0, 1) * p.y + m.At(0, 3), m.At(1, 0) * p.x + m.At(1, 1) * p.y + m.At(1, 3)};
}

class CameraTest : public EngineFixture
{
};

TEST_F(CameraTest, DefaultsAndTheRegisteredKey)
{
    auto component = ComponentFactory::Instance().CreateComponent("class Graphics::Camera");
    auto* camera = dynamic_cast<Graphics::Camera*>(component.get());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->m_name, "Camera");
    EXPECT_EQ(camera->mLayer, 2);
    EXPECT_TRUE(camera->mTrackTarget);
    EXPECT_TRUE(camera->mFollowEnabled);
    EXPECT_EQ(camera->mViewSize, (Vec2{2560, 1440}));
    EXPECT_EQ(camera->mBaseViewSize, (Vec2{2560, 1440}));
    EXPECT_EQ(camera->mScreenOffset, (Vec2{0, 0}));

    Json::Value data;
    data["mLayer"] = 1;
    camera->FromJson(data);
    EXPECT_EQ(camera->mLayer, 1);
    Json::Value out;
    camera->ToJson(out);
    EXPECT_EQ(out.getMemberNames(), std::vector<std::string>{"mLayer"});
}

TEST_F(CameraTest, WorldViewIsCentredOnThePositionAndScreenViewOnTheOrigin)
{
    Graphics::Camera camera;
    camera.mPosition = {1000, -500};
    camera.mViewSize = {2000, 1000};
    const Mat4 world = camera.ViewProjection(false);
    EXPECT_EQ(Project(world, {1000, -500}), (Vec2{0, 0}));
    EXPECT_EQ(Project(world, {2000, 0}), (Vec2{1, 1}));
    EXPECT_EQ(Project(world, {0, -1000}), (Vec2{-1, -1}));

    const Mat4 screen = camera.ViewProjection(true);
    EXPECT_EQ(Project(screen, {1280, 720}), (Vec2{1, 1}));
    EXPECT_EQ(Project(screen, {0, 0}), (Vec2{0, 0}));
}

TEST_F(CameraTest, UpdateSizesTheOwnerToTheViewAndReadsTheClientSize)
{
    GameObject* go = GameObjectManager::Instance().CreateObject("cam", true);
    auto* camera = go->AddComponent<Graphics::Camera>();
    EXPECT_EQ(go->mTransform->mScale, (Vec2{2560, 1440}));
    camera->mViewSize = {100, 50};
    Application::Instance().mClientWidth = 640;
    camera->Update();
    EXPECT_EQ(go->mTransform->mScale, (Vec2{100, 50}));
    EXPECT_EQ(camera->mScreenSize.x, 640);
    Application::Instance().mClientWidth = 1280;
}
}
