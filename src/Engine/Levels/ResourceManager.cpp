/*
 * Lists the content files on disk and answers from those lists whether a name exists, reading an
 * archetype when it is first asked for. UpdateResources has to run before the lookups: until then
 * the lists are empty, so each name counts as missing. It drops the archetype cache along with the
 * lists, so edited files are read afresh.
 */
#include "Engine/Levels/ResourceManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Levels/JsonFile.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/Directory.h"

#include <algorithm>

namespace
{
// An exact, case-sensitive match that walks the whole list when the name is missing.
bool Contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Never freed, so the reference given out for unknown names stays valid until the program ends.
const Json::Value& EmptyObject()
{
    static const Json::Value* empty = new Json::Value(Json::objectValue);
    return *empty;
}
}

void ResourceManager::UpdateResources()
{
    if (mBeforeRescan)
        mBeforeRescan();
    mArchetypeFiles.clear();
    mSoundFiles.clear();
    mTextureFiles.clear();
    mArchetypeCache.clear();
    ListDirectory(kArchetypeDirectory, mArchetypeFiles);
    ListDirectory(kSoundDirectory, mSoundFiles);
    ListDirectory(kTextureDirectory, mTextureFiles);
    LogMessage("Resources updated succesfully");
    if (GameObject* loading = GameObjectManager::Instance().FindObjectByName("LoadingAnim"))
        loading->Kill();
}

void ResourceManager::ListDirectory(const std::string& directory, std::vector<std::string>& list)
{
    // Appends without clearing, so the caller empties the list first; a second scan into the same
    // list would double its names.
    for (std::string& name : ListDirectoryEntries(directory))
        list.push_back(std::move(name));
}

// The reference points into the cache. A std::map does not move its elements when others are
// added, so it holds until UpdateResources clears the cache.
const Json::Value& ResourceManager::GetArchetype(const std::string& fileName)
{
    auto cached = mArchetypeCache.find(fileName);
    if (cached != mArchetypeCache.end())
        return cached->second;
    if (!Contains(mArchetypeFiles, fileName))
        return EmptyObject();
    ++mArchetypeReads;
    // A failed read is cached too, as null or as the part that was parsed, so its problem is
    // reported once per rescan and not on each request.
    return mArchetypeCache[fileName] = ReadJsonFile(fileName, kArchetypeDirectory);
}

bool ResourceManager::HasTexture(const std::string& fileName) const { return Contains(mTextureFiles, fileName); }

bool ResourceManager::HasSound(const std::string& fileName) const { return Contains(mSoundFiles, fileName); }

bool ResourceManager::HasArchetype(const std::string& fileName) const { return Contains(mArchetypeFiles, fileName); }
