#include "Engine/Levels/LevelHooks.h"

#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Physics/CollisionGroup.h"

namespace
{
LevelHooks gLevelHooks;
}

void SetLevelHooks(const LevelHooks& hooks) { gLevelHooks = hooks; }

const LevelHooks& GetLevelHooks() { return gLevelHooks; }

void SetUpLevelCollisionGroups()
{
    RegisterCollisionGroup("default");
    if (gLevelHooks.registerCollisionGroups)
        gLevelHooks.registerCollisionGroups();
    // Last, so that the camera can be told to ignore every group before it.
    Graphics::RegisterCameraCollisionGroups();
}

void RunLevelLoadedHook(LevelLoad load)
{
    if (gLevelHooks.levelLoaded)
        gLevelHooks.levelLoaded(load);
}
