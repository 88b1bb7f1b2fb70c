#include "Engine/Graphics/TextureCache.h"

#include "Engine/Graphics/Texture.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Serialization/LoadContext.h"

#include <map>
#include <memory>

namespace
{
std::map<std::string, std::unique_ptr<Graphics::Texture>>& Table()
{
    static auto* table = new std::map<std::string, std::unique_ptr<Graphics::Texture>>();
    return *table;
}

int gTextureLoads = 0;
bool gToldNoDefault = false;
}

Graphics::Texture* GetTexture(const std::string& name)
{
    auto& table = Table();
    if (auto found = table.find(name); found != table.end())
        return found->second.get();
    if (ResourceManager::Instance().HasTexture(name))
    {
        auto texture = std::make_unique<Graphics::Texture>();
        texture->Load((kTextureDirectory + name).c_str());
        ++gTextureLoads;
        Graphics::Texture* raw = texture.get();
        table[name] = std::move(texture);
        return raw;
    }
    if (auto fallback = table.find("Default.png"); fallback != table.end())
        return fallback->second.get();
    // Once: without the fallback every unknown name draws nothing, which looks like a bug elsewhere.
    if (!gToldNoDefault && !ResourceManager::Instance().HasTexture("Default.png"))
    {
        gToldNoDefault = true;
        serialization::ReportLoadProblem(kTextureDirectory + "Default.png: missing, so \"" + name +
                                         "\" and every other unknown texture is not drawn");
    }
    return nullptr;
}

void ClearTextures()
{
    Table().clear();
    gToldNoDefault = false;
}

Graphics::Texture* AddTexture(const std::string& name, std::unique_ptr<Graphics::Texture> texture)
{
    Graphics::Texture* raw = texture.get();
    Table()[name] = std::move(texture);
    return raw;
}

int TextureLoadCount() { return gTextureLoads; }
