#include "Engine/Graphics/TextureCache.h"

#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TextureDecodePool.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Serialization/LoadContext.h"

#include <map>
#include <memory>
#include <set>

namespace
{
std::map<std::string, std::unique_ptr<Graphics::Texture>>& Table()
{
    static auto* table = new std::map<std::string, std::unique_ptr<Graphics::Texture>>();
    return *table;
}

int gTextureLoads = 0;
bool gToldNoDefault = false;

Graphics::TextureDecodePool& Pool()
{
    static Graphics::TextureDecodePool pool;
    return pool;
}

// Asked for during a level change and still decoding: known by size only until FinishTexturePrefetch.
std::set<std::string>& Pending()
{
    static auto* pending = new std::set<std::string>();
    return *pending;
}
}

Graphics::Texture* GetTexture(const std::string& name)
{
    auto& table = Table();
    if (auto found = table.find(name); found != table.end())
        return found->second.get();
    if (ResourceManager::Instance().HasTexture(name))
    {
        auto texture = std::make_unique<Graphics::Texture>();
        const std::string path = kTextureDirectory + name;
        Graphics::DecodedImage image;
        int width = 0, height = 0;
        if (Pool().Active() && Graphics::ReadImageSize(path.c_str(), width, height))
        {
            // Components read the size as they initialise; the pixels can wait for the level's end.
            Pool().Add(path);
            texture->mWidth = width;
            texture->mHeight = height;
            Pending().insert(name);
        }
        else if (Pool().Take(path, image))
            texture->LoadDecoded(path.c_str(), image);
        else
            texture->Load(path.c_str());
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
    // Nothing decoded for the old lists may land in the new table.
    Pool().Finish();
    Pending().clear();
    Table().clear();
    gToldNoDefault = false;
}

void PrefetchTextures(const std::vector<std::string>& names)
{
    std::vector<std::string> paths;
    for (const std::string& name : names)
        if (!Table().count(name) && ResourceManager::Instance().HasTexture(name))
            paths.push_back(kTextureDirectory + name);
    Pool().Start(std::move(paths), Graphics::TextureDecodePool::DefaultWorkers());
}

void FinishTexturePrefetch()
{
    auto& table = Table();
    // Each upload as soon as its file is decoded, while the others still decode.
    std::string path;
    for (Graphics::DecodedImage image; Pool().TakeNextDecoded(path, image);)
    {
        const std::string name = path.substr(kTextureDirectory.size());
        if (Pending().erase(name))
        {
            Graphics::Texture& texture = *table[name];
            // A file whose pixels do not decode ends as it would have on request: no size.
            if (!image.mPixels)
                texture.mWidth = texture.mHeight = 0;
            texture.LoadDecoded(path.c_str(), image);
            continue;
        }
        if (table.count(name))
            continue;
        auto texture = std::make_unique<Graphics::Texture>();
        texture->LoadDecoded(path.c_str(), image);
        ++gTextureLoads;
        table[name] = std::move(texture);
    }
    Pool().Finish();
    Pending().clear();
}

Graphics::Texture* AddTexture(const std::string& name, std::unique_ptr<Graphics::Texture> texture)
{
    Graphics::Texture* raw = texture.get();
    Table()[name] = std::move(texture);
    return raw;
}

int TextureLoadCount() { return gTextureLoads; }

std::string TextureNameOf(const Graphics::Texture* texture)
{
    for (const auto& [name, held] : Table())
        if (held.get() == texture)
            return name;
    return {};
}
