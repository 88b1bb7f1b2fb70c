/*
 * Takes a level through set-up, loading, frame work and teardown by calling the shared object,
 * collision, graphics and sound systems in a fixed order. Initialize registers the collision
 * groups before Load creates objects. Free empties those systems again, so that the next
 * Initialize and Load start without the old level's objects.
 */
#include "Engine/Levels/Level.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/LevelCameras.h"
#include "Engine/Levels/LevelHooks.h"
#include "Engine/Levels/LevelLoader.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/Cursor.h"

void LevelTest::Initialize()
{
    SetUpLevelCollisionGroups();
    CollisionSystem::Instance().ResetLevelSettings();
}

void LevelTest::Load(const std::string& fileName, const std::string& directory)
{
    LoadObjects(fileName, directory);
    mName = fileName;
    GameObject* mainCamera = SetUpLevelCameras();
    if (mainCamera && mainCamera->mTransform)
    {
        GameObject* player = mPlayer.Get();
        // With no player, or a player without a transform, the camera object starts at the origin.
        const Vec2 start = (player && player->mTransform) ? player->mTransform->mPosition : Vec2{0.0f, 0.0f};
        mainCamera->mTransform->mPosition = start;
        // The view itself starts there too: smoothing from the origin would draw the first frame far off.
        if (player)
            if (auto* camera = mainCamera->GetComponent<Graphics::Camera>())
                camera->PlaceAt(start);
    }
    UpdateSound();
}

void LevelTest::Update()
{
    GameObject* player = mPlayer.Get();
    // Looked up anew each frame; while there is no player the camera's target is left as it was
    // last set.
    if (player)
        SetMainCameraTarget(player->mTransform);
    // Every frame, paused or not, so the cursor never keeps a look from before.
    RefreshCursorLook();
}

void LevelTest::Free()
{
    GameObjectManager& objects = GameObjectManager::Instance();
    // KillAll comes before RemoveDead, which does the removal. The collider lists and layers are
    // emptied only afterwards, so they still stand while the objects go.
    objects.KillAll();
    ForgetMainCamera();
    ClearCollisionGroups();
    objects.RemoveDead();
    CollisionSystem::Instance().ClearColliderLists();
    GraphicsSystem::Instance().ClearLayers();
    StopAllSounds();
    ResetListener();
}
