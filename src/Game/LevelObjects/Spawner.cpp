#include "Game/LevelObjects/Spawner.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Levels/LevelLoader.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"

void Spawner::Update()
{
    if (!Enabled)
    {
        mSpawnTimer = 0.0f;
        return;
    }
    if (mSpawnTimer > TimeToSpawn)
    {
        Spawn();
        mSpawnTimer = 0.0f;
    }
    else
    {
        mSpawnTimer += static_cast<float>(FRC::FrameRateController::Instance().mDt);
    }
}

GameObject* Spawner::Spawn()
{
    const Json::Value& archetype = GetArchetype(ObjectToSpawnName);
    if (archetype.isNull() || ((archetype.isArray() || archetype.isObject()) && archetype.empty()))
        return nullptr;
    GameObject* spawned = InstantiateArchetype(ObjectToSpawnName);
    if (spawned && spawned->mTransform && mOwner && mOwner->mTransform)
        spawned->mTransform->mPosition = mOwner->mTransform->mPosition;
    return spawned;
}
