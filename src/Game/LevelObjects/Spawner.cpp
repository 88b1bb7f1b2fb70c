#include "Game/LevelObjects/Spawner.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Levels/LevelLoader.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Serialization/LoadContext.h"

#include <algorithm>
#include <vector>

namespace
{
struct SpawnedObjects
{
    std::vector<WeakRef<GameObject>> mObjects;
    // Destroyed entries are dropped when the list reaches this size, which
    // then doubles, and at the limit once per frame: the upkeep stays
    // proportional to the spawns.
    size_t mPruneAt = 64;
    int mPrunedInFrame = -1;
    // A chain of spawners meets the limit together; one line tells it.
    bool mReportedLimit = false;

    void Prune()
    {
        std::erase_if(mObjects, [](const WeakRef<GameObject>& object) { return !object.Get(); });
        mPruneAt = std::max<size_t>(64, mObjects.size() * 2);
        if (mObjects.empty())
            mReportedLimit = false;
    }

    bool Full()
    {

        if (mObjects.size() >= mPruneAt)
            Prune();
        const int frame = FRC::FrameRateController::Instance().mFrameCount;
        if (mObjects.size() >= kSpawnedObjectLimit && frame != mPrunedInFrame)
        {
            Prune();
            mPrunedInFrame = frame;
        }
        return mObjects.size() >= kSpawnedObjectLimit;
    }
};

SpawnedObjects& Spawned()
{
    static SpawnedObjects* spawned = new SpawnedObjects();
    return *spawned;
}
}

size_t LiveSpawnedObjectCount()
{
    Spawned().Prune();
    return Spawned().mObjects.size();
}

void Spawner::Update()
{
    // A new level may meet the limit again, and says so again.
    if (gLevelJustChanged)
        Spawned().mReportedLimit = false;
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
    {
        // Once per spawner: it would otherwise try every frame and never say why nothing comes.
        if (!mReportedEmpty)
            serialization::ReportLoadProblem(
                kArchetypeDirectory + ObjectToSpawnName + ": " +
                (ResourceManager::Instance().HasArchetype(ObjectToSpawnName) ? "empty" : "no such archetype") +
                "; the spawner of \"" + (mOwner ? mOwner->mName : std::string()) + "\" makes nothing");
        mReportedEmpty = true;
        return nullptr;
    }
    SpawnedObjects& live = Spawned();
    if (live.Full())
    {
        if (!live.mReportedLimit)
            serialization::ReportLoadProblem(kArchetypeDirectory + ObjectToSpawnName + ": " +
                                             std::to_string(kSpawnedObjectLimit) +
                                             " spawned objects are alive; the spawner of \"" +
                                             (mOwner ? mOwner->mName : std::string()) + "\" makes no more");
        live.mReportedLimit = true;
        return nullptr;
    }
    GameObject* spawned = InstantiateArchetype(ObjectToSpawnName);
    live.mObjects.emplace_back(spawned);
    if (spawned && spawned->mTransform && mOwner && mOwner->mTransform)
        spawned->mTransform->mPosition = mOwner->mTransform->mPosition;
    return spawned;
}
