/*
 * Creates live objects from level or archetype data. LoadObjects resets the record of the previous
 * load, takes its root from SetNextLevelContents or from the file, then creates and fills one
 * object per entry. InstantiateArchetype does this for a single cached root and leaves the record
 * alone. The record is shared by the whole program, so references handed out to it show new
 * contents after the next load.
 */
#include "Engine/Levels/LevelLoader.h"

#include "Engine/Levels/JsonFile.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Serialization/LoadContext.h"
#include "Engine/Serialization/PropertyList.h"

using serialization::LoadScope;

namespace
{
// Allocated on first use and never freed, so it can be used at any point of start-up or shutdown.
std::string& Failure()
{
    static auto* why = new std::string();
    return *why;
}

// Signed, unsigned and real values all reach the default, so 3 and 3.5 are both "a number".
const char* KindOf(const Json::Value& value)
{
    switch (value.type())
    {
    case Json::nullValue: return "nothing";
    case Json::stringValue: return "a string";
    case Json::arrayValue: return "a list";
    case Json::objectValue: return "an object";
    case Json::booleanValue: return "a boolean";
    default: return "a number";
    }
}

Json::Value gLoadedRoot;
// Parallel to the entries of "objects": index 2 is the object made from the third entry. The
// references are weak, so an object that dies keeps its place and the others do not shift.
std::vector<WeakRef<GameObject>> gLoadedObjects;
uint64_t gLoadCount = 0;
// A flag of its own, because a null root can be handed over too and must still count as given.
bool gHasNextContents = false;
Json::Value gNextContents;
}

const std::string& LevelLoadFailure() { return Failure(); }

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
    // Copied and cleared before any return, so contents handed over serve one load only and cannot
    // leak into a later one.
    const bool given = gHasNextContents;
    gHasNextContents = false;
    Failure().clear();
    // A level with no file name is an empty level (tools clear the scene with one), not a missing file.
    if (fileName.empty() && !given)
        return;
    const std::string path = directory + fileName;
    const int problemsBefore = serialization::LoadProblemCount();
    gLoadedRoot = given ? std::move(gNextContents) : ReadJsonFile(fileName, directory);
    gNextContents = Json::Value();
    const Json::Value& root = gLoadedRoot;
    LoadScope file(LoadScope::File, path);
    const Json::Value& objects = serialization::Member(root, "objects");
    // The problem count alone is not enough to blame the reader: a syntax error may leave a
    // partial root that is not null, and that gets a message of its own below.
    if (!objects.isArray() && !objects.isObject())
    {
        // A read or parse failure has said why already; a file that parsed to the wrong thing has not.
        if (serialization::LoadProblemCount() != problemsBefore && root.isNull())
            Failure() = serialization::LastLoadProblem();
        else
        {
            // A root of {} gives the missing-list text; a root that is a list gives "the file
            // holds a list, not an object".
            Failure() = root.isObject() ? path + ": not a level: it has no \"objects\" list"
                                        : path + ": not a level: the file holds " + KindOf(root) + ", not an object";
            serialization::ReportLoadProblem(Failure());
        }
        return;
    }
    GameObjectManager& manager = GameObjectManager::Instance();
    for (const Json::Value& entry : objects)
    {
        // FromJson reads (and reports) the name again; this is only the creation name.
        const Json::Value& name = serialization::Member(entry, "Name");
        GameObject* object = manager.CreateObject(name.isString() ? name.asString() : std::string(), false);
        // Recorded before FromJson, so code that runs during it already finds this object as the
        // last entry.
        gLoadedObjects.emplace_back(object);
        object->FromJson(entry);
    }
}

GameObject* InstantiateArchetype(const std::string& fileName)
{
    // A name that is not listed yields an empty object here, so the caller still gets a
    // GameObject, with fileName as its creation name but no data behind it.
    const Json::Value& root = ResourceManager::Instance().GetArchetype(fileName);
    LoadScope file(LoadScope::File, kArchetypeDirectory + fileName);
    GameObject* object = GameObjectManager::Instance().CreateObject(fileName, false);
    object->FromJson(root);
    return object;
}
