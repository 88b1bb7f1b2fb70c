#include "Engine/Levels/LevelLoader.h"

#include "Engine/Levels/JsonFile.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Serialization/LoadContext.h"
#include "Engine/Serialization/PropertyList.h"

using serialization::LoadScope;

void LoadObjects(const std::string& fileName, const std::string& directory)
{
    // A level with no file name is an empty level (tools clear the scene with one), not a missing file.
    if (fileName.empty())
        return;
    const Json::Value root = ReadJsonFile(fileName, directory);
    LoadScope file(LoadScope::File, directory + fileName);
    const Json::Value& objects = serialization::Member(root, "objects");
    if (!objects.isArray() && !objects.isObject())
        return;
    GameObjectManager& manager = GameObjectManager::Instance();
    for (const Json::Value& entry : objects)
    {
        // FromJson reads (and reports) the name again; this is only the creation name.
        const Json::Value& name = serialization::Member(entry, "Name");
        manager.CreateObject(name.isString() ? name.asString() : std::string(), false)->FromJson(entry);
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
