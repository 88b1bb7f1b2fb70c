#include "Engine/Levels/LevelLoader.h"

#include "Engine/Levels/JsonFile.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Serialization/LoadContext.h"
#include "Engine/Serialization/PropertyList.h"

using serialization::LoadScope;

namespace
{
Json::Value gLoadedRoot;
std::vector<WeakRef<GameObject>> gLoadedObjects;
uint64_t gLoadCount = 0;
bool gHasNextContents = false;
Json::Value gNextContents;
}

void SetNextLevelContents(Json::Value root)
{
    gNextContents = std::move(root);
    gHasNextContents = true;
}

const Json::Value& LoadedLevelRoot() { return gLoadedRoot; }
const std::vector<WeakRef<GameObject>>& LoadedLevelObjects() { return gLoadedObjects; }
uint64_t LevelLoadCount() { return gLoadCount; }

void LoadObjects(const std::string& fileName, const std::string& directory)
{
    ++gLoadCount;
    gLoadedObjects.clear();
    gLoadedRoot = Json::Value();
    const bool given = gHasNextContents;
    gHasNextContents = false;
    // A level with no file name is an empty level (tools clear the scene with one), not a missing file.
    if (fileName.empty() && !given)
        return;
    gLoadedRoot = given ? std::move(gNextContents) : ReadJsonFile(fileName, directory);
    gNextContents = Json::Value();
    LoadScope file(LoadScope::File, directory + fileName);
    const Json::Value& objects = serialization::Member(gLoadedRoot, "objects");
    if (!objects.isArray() && !objects.isObject())
        return;
    GameObjectManager& manager = GameObjectManager::Instance();
    for (const Json::Value& entry : objects)
    {
        // FromJson reads (and reports) the name again; this is only the creation name.
        const Json::Value& name = serialization::Member(entry, "Name");
        GameObject* object = manager.CreateObject(name.isString() ? name.asString() : std::string(), false);
        gLoadedObjects.emplace_back(object);
        object->FromJson(entry);
    }
}

GameObject* InstantiateArchetype(const std::string& fileName)
{
    const Json::Value& root = ResourceManager::Instance().GetArchetype(fileName);
    LoadScope file(LoadScope::File, kArchetypeDirectory + fileName);
    GameObject* object = GameObjectManager::Instance().CreateObject(fileName, false);
    object->FromJson(root);
    return object;
}
