/*
 * Checks that a background layer's camera moves in proportion to the main camera. The fixture
 * registers a main camera for layer 1 and builds a second object that holds both a camera and the
 * parallax component. Each case places the main camera, calls Update once and reads the result
 * from the layer's camera and from its owner's transform. Further tests cover an Update made
 * before the cameras are available, and the settings' trip through JSON.
 */
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/CameraParallax.h"
#include "Engine/Graphics/LevelCameras.h"
#include "Engine/Objects/ComponentFactory.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"

#include "Support/PhysicsFixture.h"

#include <ostream>

namespace
{
// The expected value is origin + (mainPosition - origin) * modifiers on each axis. In
// AboutTheOrigin, x is 100 + (300 - 100) * 0.5 = 200, and y stays 50.
struct ParallaxCase
{
    const char* label;
    Vec2 origin;
    Vec2 mainPosition;
    Vec2 modifiers;
    Vec2 expected;
};

// GoogleTest prints a failing parameter through this operator; without it the struct would show as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const ParallaxCase& c) { return out << c.label; }

class CameraParallaxTest : public PhysicsFixture, public ::testing::WithParamInterface<ParallaxCase>
{
protected:
    void SetUp() override
    {
        PhysicsFixture::SetUp();
        GameObject* main = GameObjectManager::Instance().CreateObject("mainCamera", true);
        mMain = main->AddComponent<Graphics::Camera>();
        mMain->mLayer = 1;
        SetLayerCamera(1, mMain);
        mLayerObject = GameObjectManager::Instance().CreateObject("cameraLayer3", true);
        mLayer = mLayerObject->AddComponent<Graphics::Camera>();
        mParallax = mLayerObject->AddComponent<Graphics::CameraParallax>();
    }

    void TearDown() override
    {
        // The layer camera is registered globally, so it is dropped before the base fixture tears
        // down.
        ForgetMainCamera();
        PhysicsFixture::TearDown();
    }

    Graphics::Camera* mMain = nullptr;
    GameObject* mLayerObject = nullptr;
    Graphics::Camera* mLayer = nullptr;
    Graphics::CameraParallax* mParallax = nullptr;
};

TEST_P(CameraParallaxTest, ScalesTheMainCameraMotionAboutItsOrigin)
{
    mMain->mParallaxOrigin = GetParam().origin;
    mMain->mPosition = GetParam().mainPosition;
    // Differs from the default 2560 x 1440, so the size check below passes only if Update carried
    // it over.
    mMain->mViewSize = {1000, 500};
    mParallax->xAxisModifier = GetParam().modifiers.x;
    mParallax->yAxisModifier = GetParam().modifiers.y;
    mParallax->Update();
    EXPECT_EQ(mLayer->mPosition, GetParam().expected);
    EXPECT_EQ(mLayerObject->mTransform->mPosition, GetParam().expected);
    EXPECT_EQ(mLayer->mViewSize, (Vec2{1000, 500})) << "zoom follows the main camera";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraParallaxTest,
    ::testing::Values(ParallaxCase{"HalfOfAHundred", {0, 0}, {100, 0}, {0.5f, 1}, {50, 0}},
                      ParallaxCase{"ForegroundMovesMore", {0, 0}, {100, -40}, {2, 1.5f}, {200, -60}},
                      ParallaxCase{"AboutTheOrigin", {100, 50}, {300, 50}, {0.5f, 0}, {200, 50}},
                      ParallaxCase{"AtTheOriginEveryLayerLinesUp", {70, 30}, {70, 30}, {0.25f, 3}, {70, 30}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CameraParallaxTest, WaitsForItsCamerasAndFindsThemLater)
{
    GameObject* bare = GameObjectManager::Instance().CreateObject("bare", true);
    auto* parallax = bare->AddComponent<Graphics::CameraParallax>();
    // Now there is neither a main camera nor a camera on the same object, and Update must leave
    // the owner in place.
    ForgetMainCamera();
    parallax->Update();
    EXPECT_EQ(bare->mTransform->mPosition, (Vec2{0, 0}));
    auto* camera = bare->AddComponent<Graphics::Camera>();
    SetLayerCamera(1, mMain);
    mMain->mPosition = {40, 20};
    // Update has to look for both cameras again after its earlier miss. The modifiers are still 1,
    // so the layer lands exactly on the main camera.
    parallax->Update();
    EXPECT_EQ(camera->mPosition, (Vec2{40, 20}));
}

TEST_F(CameraParallaxTest, PropertiesAndDefaults)
{
    auto component = ComponentFactory::Instance().CreateComponent("class Graphics::CameraParallax");
    auto* parallax = dynamic_cast<Graphics::CameraParallax*>(component.get());
    ASSERT_NE(parallax, nullptr);
    EXPECT_EQ(parallax->m_name, "Camera Parallax");
    EXPECT_EQ(parallax->cameraCogPath, ~uint64_t{0});
    EXPECT_EQ(parallax->xAxisModifier, 1.0f);
    Json::Value data;
    // Needs more than 32 bits, so a narrowing conversion on load would change it.
    data["cameraCogPath"] = Json::UInt64(12345678901234ull);
    data["xAxisModifier"] = 0.3f;
    data["yAxisModifier"] = 0.6f;
    parallax->FromJson(data);
    EXPECT_EQ(parallax->cameraCogPath, 12345678901234ull);
    EXPECT_EQ(parallax->yAxisModifier, 0.6f);
    Json::Value out;
    parallax->ToJson(out);
    EXPECT_EQ(out.getMemberNames(), (std::vector<std::string>{"cameraCogPath", "xAxisModifier", "yAxisModifier"}));
}
}
