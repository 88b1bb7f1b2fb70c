/*
 * Gives each draw layer its camera when a level starts and drops those links when it ends.
 * SetUpLevelCameras finds or creates the main camera first, then the four others, which refer to
 * its object. The links are weak references in gMainCamera and in the renderer's layers, so
 * readers here check for null. Cursor conversion goes through layer 1's camera, looked up at each
 * call.
 */
#include "Engine/Graphics/LevelCameras.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/CameraParallax.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"

WeakRef<Graphics::Camera> gMainCamera;

namespace
{
// The level's object of that name supplies its camera; a missing object is
// created with a transform, a camera and a parallax on mainId (0: its own ID).
Graphics::Camera* FindOrCreateCamera(const char* name, uint64_t mainId)
{
    GameObjectManager& objects = GameObjectManager::Instance();
    GameObject* object = objects.FindObjectByName(name);
    if (!object)
    {
        object = objects.CreateObject(name, true);
        auto* camera = object->AddComponent<Graphics::Camera>();
        // The path holds an object ID: the main camera passes 0 and follows its own object, the
        // others get the main object's ID.
        object->AddComponent<Graphics::CameraParallax>()->cameraCogPath = mainId ? mainId : object->mId;
        return camera;
    }
    if (auto* camera = object->GetComponent<Graphics::Camera>())
        return camera;
    // A camera object without a camera is bad data: give it one rather than leave the layer blind.
    if (!object->mTransform)
        object->AddComponent<Transform2D>();
    return object->AddComponent<Graphics::Camera>();
}
}

GameObject* SetUpLevelCameras()
{
    // Has to come first, because the loop below passes this object's ID on to cameras it creates.
    Graphics::Camera* main = FindOrCreateCamera("mainCamera", 0);
    main->mLayer = 1;
    gMainCamera = main;
    SetLayerCamera(1, main);

    const struct
    {
        const char* mName;
        int mLayer;
    } layerCameras[] = {{"cameraLayer0", 0}, {"cameraLayer2", 2}, {"cameraLayer3", 3}, {"cameraLayer4", 4}};
    // Layer 1 is left out of the table since the main camera already holds it.
    for (const auto& entry : layerCameras)
    {
        Graphics::Camera* camera = FindOrCreateCamera(entry.mName, main->mOwner->mId);
        camera->mLayer = entry.mLayer;
        SetLayerCamera(entry.mLayer, camera);
    }
    return main->mOwner;
}

// Clears the references only; no camera is destroyed here. Before the renderer has layers,
// GetLayer returns null and just gMainCamera is reset.
void ForgetMainCamera()
{
    gMainCamera.Reset();
    for (int layer = 0; layer < kLayerCameraCount; ++layer)
        if (RenderLayer* renderLayer = GraphicsSystem::Instance().GetLayer(layer))
            renderLayer->mCamera.Reset();
}

// Without a main camera the target is dropped, not kept for later, so call this after
// SetUpLevelCameras.
void SetMainCameraTarget(Transform2D* target)
{
    if (Graphics::Camera* main = gMainCamera.Get())
        main->mTarget = target;
}

Graphics::Camera* GetLayerCamera(int layer) { return GraphicsSystem::Instance().GetLayerCamera(layer); }

void SetLayerCamera(int layer, Graphics::Camera* camera)
{
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    // Tools and tests may set cameras up without having started the renderer.
    if (graphics.mLayers.empty())
        graphics.CreateLayers();
    // An index outside the layers is ignored.
    if (RenderLayer* renderLayer = graphics.GetLayer(layer))
        renderLayer->mCamera = camera;
}

Vec2 CursorToWorld(const Vec2& cursor)
{
    // Reads the layer's camera, not gMainCamera, so replacing layer 1's camera also changes where
    // the cursor lands.
    const Graphics::Camera* camera = GraphicsSystem::Instance().GetLayerCamera(1);
    if (!camera)
        return {0.0f, 0.0f};
    const Application& app = Application::Instance();
    return ScreenToWorld(cursor, app.mClientWidth, app.mClientHeight,
                         {camera->mScreenSize, camera->mScreenOffset, camera->mPosition, camera->mViewSize});
}

// Input gets the function, not a camera, so one connection keeps working when a new level brings
// new cameras.
void ConnectMouseToCameras() { Input::Instance().mCursorToWorld = &CursorToWorld; }
