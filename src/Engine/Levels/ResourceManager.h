// ResourceManager: which content files exist. UpdateResources lists the
// archetype, sound and texture directories (bare names, unfiltered, in the
// file system's order); every later request is checked against these lists,
// so a name that does not exist is refused without touching the disk.
// Archetypes are read and cached here; textures and sounds by their own
// subsystems, which sit above this list: the start-up connects mBeforeRescan
// to them, so each rescan first shows a black frame, restarts the sound and
// drops the loaded textures and sounds.
//
// Usage: const Json::Value& node = ResourceManager::Instance().GetArchetype("DeadPlayer.archetype");
#pragma once

#include "Engine/Core/Singleton.h"

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

inline const std::string kArchetypeDirectory = "Data/Archetypes/";
inline const std::string kLevelDirectory = "Data/Levels/";
inline const std::string kSoundDirectory = "Data/Sounds/";
inline const std::string kTextureDirectory = "Data/Textures/";

class ResourceManager : public ISingleton<ResourceManager>
{
public:
    void UpdateResources();
    static void ListDirectory(const std::string& directory, std::vector<std::string>& list);
    // The archetype's root, or an empty object for a name not in the list.
    const Json::Value& GetArchetype(const std::string& fileName);

    bool HasTexture(const std::string& fileName) const;
    bool HasSound(const std::string& fileName) const;
    bool HasArchetype(const std::string& fileName) const;

    std::vector<std::string> mArchetypeFiles;
    std::vector<std::string> mSoundFiles;
    std::vector<std::string> mTextureFiles;
    std::map<std::string, Json::Value> mArchetypeCache;
    // How many archetype files were read from disk (each once per rescan).
    int mArchetypeReads = 0;
    void (*mBeforeRescan)() = nullptr;

private:
    friend class ISingleton<ResourceManager>;
    ResourceManager() = default;
};

// Convenience for game code.
inline const Json::Value& GetArchetype(const std::string& fileName)
{
    return ResourceManager::Instance().GetArchetype(fileName);
}
