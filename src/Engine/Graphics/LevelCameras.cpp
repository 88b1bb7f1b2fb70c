#include "Engine/Graphics/LevelCameras.h"

#include "Engine/Objects/GameObjectManager.h"

namespace
{
const char* const kCameraNames[] = {"mainCamera", "cameraLayer0", "cameraLayer2", "cameraLayer3", "cameraLayer4"};
}

GameObject* SetUpLevelCameras()
{
    GameObjectManager& objects = GameObjectManager::Instance();
    for (const char* name : kCameraNames)
        if (!objects.FindObjectByName(name))
            objects.CreateObject(name, true);
    return objects.FindObjectByName("mainCamera");
}

void ForgetMainCamera() {}

void SetMainCameraTarget(Transform2D*) {}
