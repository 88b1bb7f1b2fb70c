#include "Engine/Levels/LevelTextures.h"

#include "Engine/Levels/ResourceManager.h"
#include "Engine/Platform/ContentFile.h"

#include <fstream>
#include <iterator>
#include <map>
#include <unordered_set>

bool gLegacyLoading = false;

namespace
{
std::map<std::string, std::vector<std::string>>& ComponentTextures()
{
    static auto* textures = new std::map<std::string, std::vector<std::string>>();
    return *textures;
}

std::string ReadText(const std::string& path)
{
    // Through the checked reader: a FIFO or a huge file must not stall the prefetch; the loader reports it.
    std::string text;
    ReadContentFile(path, text);
    return text;
}

// Calls found(text) for every JSON string literal, escapes left as written:
// no texture, archetype or type name needs one.
template <typename Found>
void ForEachString(const std::string& text, Found&& found)
{
    for (size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 1))
    {
        size_t end = at + 1;
        while (end < text.size() && text[end] != '"')
            end += text[end] == '\\' ? 2 : 1;
        if (end >= text.size())
            return;
        found(std::string_view(text).substr(at + 1, end - at - 1));
        at = end;
    }
}

struct Collector
{
    void Add(std::string_view name)
    {
        std::string key(name);
        if (!mSeen.insert(key).second)
            return;
        ResourceManager& resources = ResourceManager::Instance();
        if (resources.HasTexture(key))
            mTextures.push_back(key);
        else if (resources.HasArchetype(key))
            Scan(ReadText(kArchetypeDirectory + key));
        else if (auto registered = ComponentTextures().find(key); registered != ComponentTextures().end())
            for (const std::string& texture : registered->second)
                Add(texture);
    }
    void Scan(const std::string& text)
    {
        ForEachString(text, [this](std::string_view name) { Add(name); });
    }
    std::unordered_set<std::string> mSeen;
    std::vector<std::string> mTextures;
};
}

void RegisterComponentTextures(const std::string& componentType, const std::vector<std::string>& textures)
{
    // Registering again (each start-up does) replaces the list.
    ComponentTextures()[componentType] = textures;
}

std::vector<std::string> TexturesNamedByLevel(const std::string& levelPath)
{
    Collector collector;
    collector.Scan(ReadText(levelPath));
    return std::move(collector.mTextures);
}
