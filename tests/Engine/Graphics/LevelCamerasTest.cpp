/*
 * Checks which cameras a level ends up with: those the level names are kept, missing ones are
 * created, and each is registered for its layer, the one for layer 1 also as gMainCamera. Each
 * test writes its level as JSON to a temporary file, loads it through a level change and then
 * looks the cameras up by name or by layer. Parallax layers derive their position from the main
 * camera, so the first frame is checked for update order, and the last test checks that freeing a
 * level empties the registry.
 */
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/CameraParallax.h"
#include "Engine/Graphics/GraphicsComponents/CameraSources.h"
#include "Engine/Graphics/LevelCameras.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"

#include "Support/PhysicsFixture.h"

namespace
{
class LevelCamerasTest : public PhysicsFixture
{
protected:
    void Load(const std::string& text)
    {
        StartLevel("");
        const std::string dir = WriteTempFile("cameras.level", text);
        // The request alone loads nothing; ProcessLevelChange carries it out at once, so the
        // level's objects exist when Load returns.
        RequestLevelChange("cameras.level", dir);
        ProcessLevelChange();
    }
};

// Indexed by layer. Layer 1 belongs to the main camera and so has no numbered name.
const char* const kLayerNames[] = {"cameraLayer0", "mainCamera", "cameraLayer2", "cameraLayer3", "cameraLayer4"};

TEST_F(LevelCamerasTest, MissingCamerasAreCreatedOnePerLayer)
{
    Load(R"({"objects": [{"Name": "player", "components": [
        {"Type": "class Transform2D", "data": {"mPosition": [300, 400], "mScale": [50, 50]}}]}]})");
    GameObject* main = FindObjectByName("mainCamera");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(gMainCamera.Get(), main->GetComponent<Graphics::Camera>());
    // The created main camera carries a parallax component too, and that one names its own object.
    EXPECT_EQ(main->GetComponent<Graphics::CameraParallax>()->cameraCogPath, main->mId);
    EXPECT_EQ(main->mTransform->mPosition, (Vec2{300, 400})) << "the main camera starts on the player";
    for (int layer = 0; layer < kLayerCameraCount; ++layer)
    {
        GameObject* object = FindObjectByName(kLayerNames[layer]);
        ASSERT_NE(object, nullptr) << kLayerNames[layer];
        Graphics::Camera* camera = object->GetComponent<Graphics::Camera>();
        EXPECT_EQ(GetLayerCamera(layer), camera);
        EXPECT_EQ(camera->mLayer, layer);
        auto* parallax = object->GetComponent<Graphics::CameraParallax>();
        ASSERT_NE(parallax, nullptr);
        EXPECT_EQ(parallax->xAxisModifier, 1.0f);
        EXPECT_EQ(parallax->cameraCogPath, main->mId) << "every layer names the main camera";
    }
    ASSERT_NE(main->GetComponent<Graphics::Camera>(), nullptr);
    RunFrames(1);
    EXPECT_EQ(main->GetComponent<Graphics::Camera>()->mTarget.Get(), FindObjectByName("player")->mTransform)
        << "the level points the main camera at the player";
}

TEST_F(LevelCamerasTest, CamerasOfTheLevelAreUsedAndGetTheirLayers)
{
    // The level spells the name MainCamera, yet the lookup for mainCamera finds it, so case does
    // not matter here. Its mLayer of 3 does not last either: the name puts it on layer 1.
    Load(R"({"objects": [
        {"Name": "MainCamera", "ID": 50, "components": [{"Type": "class Transform2D"},
            {"Type": "class Graphics::Camera", "data": {"mLayer": 3}}]},
        {"Name": "cameraLayer4", "components": [{"Type": "class Transform2D"},
            {"Type": "class Graphics::Camera"},
            {"Type": "class Graphics::CameraParallax", "data": {"cameraCogPath": 50, "xAxisModifier": 0.2, "yAxisModifier": 0.1}}]}]})");
    GameObject* main = FindObjectByName("mainCamera");
    EXPECT_EQ(main->mId, 50u);
    EXPECT_EQ(main->GetComponent<Graphics::CameraParallax>(), nullptr) << "a level's own camera is not extended";
    EXPECT_EQ(GetLayerCamera(1)->mLayer, 1);
    GameObject* far = FindObjectByName("cameraLayer4");
    EXPECT_EQ(GetLayerCamera(4), far->GetComponent<Graphics::Camera>());
    EXPECT_EQ(far->GetComponent<Graphics::CameraParallax>()->xAxisModifier, 0.2f);
    // Two objects come from the level, and layers 0, 2 and 3 each get a created one.
    EXPECT_EQ(GameObjectManager::Instance().mObjects.size(), 5u);
}

TEST_F(LevelCamerasTest, ACameraObjectWithoutACameraStillGetsOne)
{
    Load(R"({"objects": [{"Name": "cameraLayer2", "components": []}]})");
    GameObject* object = FindObjectByName("cameraLayer2");
    ASSERT_NE(object->GetComponent<Graphics::Camera>(), nullptr);
    EXPECT_EQ(GetLayerCamera(2), object->GetComponent<Graphics::Camera>());
    // The level gave this object no components, not even a transform, so updating it is tried as
    // well.
    RunFrames(2);
}

TEST_F(LevelCamerasTest, TheFirstFrameIsSeenFromThePlayer)
{
    // Far from the origin, as play levels start: the view must not glide in from (0, 0). The
    // parallax layer comes first in the file, so it updates before the main camera.
    struct Sources
    {
        Sources()
        {
            Graphics::gCameraSources.mPlayerInitialPosition = [] { return Vec2{1000, 1000}; };
            // The cursor lies exactly on the player, so it gives the view no reason to be anywhere
            // else.
            Graphics::gCameraSources.mCursorWorldPosition = [] { return Vec2{3000, 2000}; };
        }
        // The sources are global. Resetting them in a destructor also works when a failed
        // assertion leaves the test early.
        ~Sources() { Graphics::gCameraSources = {}; }
    } sources;
    Load(R"({"objects": [{"Name": "player", "components": [
        {"Type": "class Transform2D", "data": {"mPosition": [3000, 2000], "mScale": [50, 50]}}]},
        {"Name": "cameraLayer3", "components": [{"Type": "class Transform2D"}, {"Type": "class Graphics::Camera"},
            {"Type": "class Graphics::CameraParallax", "data": {"xAxisModifier": 0.5, "yAxisModifier": 0.5}}]}]})");
    Graphics::Camera* main = GetLayerCamera(1);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->mPosition, (Vec2{3000, 2000}));
    RunFrames(1);
    EXPECT_EQ(main->mPosition, (Vec2{3000, 2000})) << "the first frame is drawn around the player";
    // Half of the main camera's distance from the initial position (1000, 1000): 1000 + 2000 * 0.5
    // = 2000 and 1000 + 1000 * 0.5 = 1500. A layer that followed an outdated main position would
    // be somewhere else.
    EXPECT_EQ(GetLayerCamera(3)->mPosition, (Vec2{2000, 1500})) << "and every layer with it";
}

TEST_F(LevelCamerasTest, FreeingTheLevelForgetsEveryCamera)
{
    Load(R"({"objects": []})");
    // The level is empty, so this camera was created by the load.
    ASSERT_NE(gMainCamera.Get(), nullptr);
    // Cameras that outlive the level's objects (a tool's, say), so only the forgetting can clear them.
    Graphics::Camera lasting;
    gMainCamera = &lasting;
    for (int layer = 0; layer < kLayerCameraCount; ++layer)
        SetLayerCamera(layer, &lasting);
    LevelManager::Instance().mCurrentLevel->Free();
    EXPECT_EQ(gMainCamera.Get(), nullptr);
    for (int layer = 0; layer < kLayerCameraCount; ++layer)
        EXPECT_EQ(GetLayerCamera(layer), nullptr);
}
}
