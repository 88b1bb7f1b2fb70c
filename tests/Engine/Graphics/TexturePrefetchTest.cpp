/*
 * Compares textures loaded on request with textures prefetched in the background, for sound and
 * broken files alike: size, log text and number of file reads must agree. A prefetch is opened
 * with PrefetchTextures, may be joined by GetTexture while it runs, and is closed by
 * FinishTexturePrefetch. Other tests drive the decode pool directly, check which textures a level
 * file leads to, and count how often start-up creates an audio backend. Files are written to a
 * temporary folder and reached through the ordinary texture list.
 */
#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/RecordingAudio.h"
#include "Engine/Core/FileReads.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Graphics/TextureDecodePool.h"
#include "Engine/Levels/LevelTextures.h"
#include "Engine/Levels/ResourceManager.h"
#include "Game/HeadlessStart.h"
#include "Support/EngineFixture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// A 3 x 2 picture with a different colour in every pixel.
std::string GoodPng()
{
    std::vector<unsigned char> pixels(3 * 2 * 4);
    // The bytes run 7, 18, 29 and so on; the last would be 23 * 11 + 7 = 260 and wraps to 4, so no
    // two of the 24 are equal.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>(i * 11 + 7);
    std::string bytes;
    // The writer takes a plain function pointer, so the lambda may capture nothing and gets the
    // string through the context argument. It appends, because the data may come in several
    // pieces. The last argument is the length of a row in bytes.
    stbi_write_png_to_func([](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    }, &bytes, 3, 2, 4, pixels.data(), 3 * 4);
    return bytes;
}

// The good file with its compressed pixels overwritten: a sound header, data that does not inflate.
std::string GarbledPng()
{
    std::string bytes = GoodPng();
    // The chunk's name is kept, and so are the last 12 bytes, the closing IEND chunk with its
    // length, name and checksum. Everything between is overwritten, including the checksum of the
    // pixel data.
    const size_t idat = bytes.find("IDAT");
    for (size_t i = idat + 4; i < bytes.size() - 12; ++i)
        bytes[i] = '\xff';
    return bytes;
}

struct BrokenCase
{
    const char* mLabel;
    std::string mBytes;
};

std::vector<BrokenCase> Cases()
{
    const std::string good = GoodPng();
    // The cut file ends six bytes into its pixel data, as the four letters of the chunk name count
    // towards the 10. The last case is given with explicit lengths and ends right after a chunk
    // header whose claimed length nothing follows.
    return {{"good", good},
            {"not a PNG", "GIF89a"},
            {"empty", ""},
            {"cut in its data", good.substr(0, good.find("IDAT") + 10)},
            {"pixels that do not inflate", GarbledPng()},
            {"chunk claiming more than the file", std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\x7f\xff\xff\xf0IDAT", 8)}};
}

// What a texture ends as, and what loading it said and read.
struct Outcome
{
    int mWidth = 0;
    int mHeight = 0;
    std::string mLog;
    int mReads = 0;
    // Compares all four members, so one EXPECT_EQ covers size, log and reads together.
    bool operator==(const Outcome&) const = default;
};

class TexturePrefetchTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResourceManager::Instance().UpdateResources();
    }
    // A name the texture table finds: the list holds it, and it leads from the texture folder to the file.
    std::string ListFile(const std::string& fileName, const std::string& bytes)
    {
        // Climbs from the texture folder to the root and down again to the temporary file. Going
        // up from the root stays there, so surplus steps do no harm, but too few would miss the
        // file.
        const std::string name = "../../../../../../../../../.." + WriteTempFile(fileName, bytes) + fileName;
        ResourceManager::Instance().mTextureFiles.push_back(name);
        return name;
    }
    Outcome Result(const std::string& name, Graphics::Texture* texture, int readsBefore)
    {
        // A null texture is recorded as -1 by -1, distinct from a texture of size 0. Read counts
        // are running totals for a path, so only the difference to the earlier count is kept.
        return {texture ? texture->mWidth : -1, texture ? texture->mHeight : -1, GetLogText(),
                FileReadCount(kTextureDirectory + name) - readsBefore};
    }
};

TEST_F(TexturePrefetchTest, PrefetchedFilesEndAsFilesLoadedOnRequestBrokenOrNot)
{
    for (const BrokenCase& c : Cases())
    {
        for (const bool askedDuringTheLoad : {true, false})
        {
            const std::string name = ListFile(std::string("case ") + c.mLabel + ".png", c.mBytes);
            ClearLog();
            int reads = FileReadCount(kTextureDirectory + name);
            // GetTexture runs as an argument, before Result reads the log and the read count, so
            // both already include this load.
            const Outcome onRequest = Result(name, GetTexture(name), reads);

            // Without emptying the cache the second round would find the texture already loaded,
            // and without emptying the log it would carry the first round's messages.
            ClearTextures();
            ClearLog();
            reads = FileReadCount(kTextureDirectory + name);
            PrefetchTextures({name});
            // The texture is asked for between the start and the end of the prefetch; in the other
            // round it is first asked for after the end.
            if (askedDuringTheLoad)
                GetTexture(name);
            FinishTexturePrefetch();
            const Outcome prefetched = Result(name, GetTexture(name), reads);

            EXPECT_EQ(prefetched, onRequest) << c.mLabel << (askedDuringTheLoad ? ", asked for" : ", never asked for")
                                             << "\nlog on request: " << onRequest.mLog
                                             << "\nlog prefetched: " << prefetched.mLog;
            EXPECT_EQ(onRequest.mReads, 1) << c.mLabel;
            ClearTextures();
        }
    }
}

TEST_F(TexturePrefetchTest, AFileAskedForDuringTheLoadIsKnownBySizeAndDecodedByTheEnd)
{
    const std::string good = ListFile("late.png", GoodPng());
    // An empty list still opens a prefetch, which the request below then joins.
    PrefetchTextures({});
    Graphics::Texture* texture = GetTexture(good);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->mWidth, 3) << "size from the header while the pixels decode";
    EXPECT_EQ(texture->mHeight, 2);
    EXPECT_EQ(FileReadCount(kTextureDirectory + good), 0) << "noted when its pixels arrive";
    FinishTexturePrefetch();
    // The pointer handed out before the pixels arrived must stay the valid one, since callers may
    // have kept it.
    EXPECT_EQ(GetTexture(good), texture);
    EXPECT_EQ(FileReadCount(kTextureDirectory + good), 1);
}

TEST(TextureDecodePoolTest, EveryFileComesOutOnceWithTheDecodersPixels)
{
    std::vector<std::string> paths;
    // The last name has no file behind it. It must come out of the pool all the same, or whoever
    // waits for it would never learn that it failed.
    for (const char* name : {"Default.png", "ProggyClean.png", "Fly anim.png", "no such file.png"})
        paths.push_back(kTextureDirectory + name);
    Graphics::TextureDecodePool pool;
    pool.Start({paths[0], paths[1]}, 2);
    EXPECT_TRUE(pool.Add(paths[2]));
    EXPECT_FALSE(pool.Add(paths[2])) << "already queued";
    EXPECT_TRUE(pool.Add(paths[3]));

    Graphics::DecodedImage image;
    ASSERT_TRUE(pool.Take(paths[1], image));
    Graphics::DecodedImage direct = Graphics::DecodeImageFile(paths[1].c_str());
    ASSERT_TRUE(image.mPixels && direct.mPixels);
    EXPECT_EQ(image.mWidth, direct.mWidth);
    EXPECT_EQ(std::memcmp(image.mPixels.get(), direct.mPixels.get(), static_cast<size_t>(direct.mWidth) * direct.mHeight * 4), 0);
    EXPECT_FALSE(pool.Take(paths[1], image)) << "given out once";

    std::vector<std::string> rest;
    std::string path;
    // Runs until the pool has nothing left to hand out. The test does not rely on the order of
    // decoding, so both lists are sorted before they are compared.
    while (pool.TakeNextDecoded(path, image))
        rest.push_back(path);
    std::sort(rest.begin(), rest.end());
    std::vector<std::string> expected{paths[0], paths[2], paths[3]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rest, expected);
    EXPECT_TRUE(pool.Finish().empty());
    EXPECT_FALSE(pool.Active());
    EXPECT_FALSE(pool.Add(paths[0])) << "no batch open";
}

TEST_F(TexturePrefetchTest, ALevelNamesItsTexturesDirectlyThroughArchetypesAndThroughComponentTypes)
{
    RegisterComponentTextures("class PrefetchProbe", {"Fly anim.png", "Default.png"});
    // Object a names a texture directly; b reaches others through its component type and through
    // an archetype. The missing texture and the text with escaped quotes must add nothing to the
    // result.
    const std::string level = R"({ "objects": [
        { "Name": "a", "components": [ { "Type": "class Graphics::Renderable", "data": { "mTextureName": "Default.png" } } ] },
        { "Name": "b", "components": [ { "Type": "class PrefetchProbe" }, { "data": { "spawn": "DeadPlayer.archetype",
          "missing": "no such texture.png", "quoted": "a \"quoted\" word" } } ] } ] })";
    const std::string directory = WriteTempFile("named.level", level);
    const std::vector<std::string> names = TexturesNamedByLevel(directory + "named.level");

    std::vector<std::string> expected{"Default.png", "Fly anim.png"};
    // Whatever the archetype names that is a texture.
    const std::string archetype = [] {
        std::ifstream file(kArchetypeDirectory + "DeadPlayer.archetype");
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }();
    // The name is searched with its quotation marks, so only a whole string counts: "Fly.png"
    // would not be found inside "Butterfly.png". Names already expected are skipped, as the result
    // lists each texture once.
    for (const std::string& texture : ResourceManager::Instance().mTextureFiles)
        if (archetype.find('"' + texture + '"') != std::string::npos &&
            std::find(expected.begin(), expected.end(), texture) == expected.end())
            expected.push_back(texture);
    // If the archetype added no texture of its own, the comparison below would pass without
    // testing that path.
    ASSERT_GT(expected.size(), 2u) << "the archetype should name a texture";
    std::vector<std::string> sortedNames = names, sortedExpected = expected;
    std::sort(sortedNames.begin(), sortedNames.end());
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(sortedNames, sortedExpected);
    // Sorting was done on copies, so names still has its original order, and object a comes first
    // in the level.
    EXPECT_EQ(names.front(), "Default.png") << "in the order first found";
    EXPECT_TRUE(TexturesNamedByLevel(directory + "no such.level").empty());
}

TEST_F(TexturePrefetchTest, StartUpStartsTheSoundSystemOnceAndTheOldPathTwice)
{
    for (const bool legacy : {false, true})
    {
        int backends = 0;
        // The factory counts its calls, so the number of backends created during start-up can be
        // read afterwards.
        SetAudioBackendFactory([&backends] {
            ++backends;
            return std::unique_ptr<AudioBackend>(std::make_unique<RecordingAudio>());
        });
        gLegacyLoading = legacy;
        StartUpHeadless("", FixtureLevelDirectory());
        // The flag is global, so it is cleared before anything else runs.
        gLegacyLoading = false;
        EXPECT_EQ(backends, legacy ? 2 : 1);
        // The second round needs an engine that has not been started yet.
        ResetEngine();
    }
}
}
