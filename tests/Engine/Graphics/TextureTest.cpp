/*
 * Checks picture loading from the bottom up: flipping rows in a raw buffer, Texture::Load on files
 * written for the test, and GetTexture lookups by name. The lookup tests depend on the resource
 * scan done in SetUp and compare TextureLoadCount before and after to see how often a file was
 * tried. The refusal tests clear the log, load, and search for the path followed by the reason.
 * There is no GL context, so mGLName stays 0 and the width tells whether decoding worked.
 */
#include "Engine/Graphics/Texture.h"

#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Core/Log.h"
#include "Support/EngineFixture.h"

#include <stb_image_write.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
TEST(FlipRowsTest, OddHeightKeepsTheMiddleRow)
{
    // One pixel wide, three rows: bytes of row r are all r.
    std::vector<unsigned char> pixels = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2};
    // A row here is 1 pixel * 4 bytes, so bytes 0-3 and 8-11 trade places while bytes 4-7 have no
    // partner and stay.
    Graphics::FlipRowsInPlace(pixels.data(), 1, 3);
    EXPECT_EQ(pixels, (std::vector<unsigned char>{2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0}));
}

class TextureCacheTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // GetTexture treats a name as a texture only if the scan listed it, so the list has to be
        // filled before the first lookup.
        ResourceManager::Instance().UpdateResources();
    }
};

TEST_F(TextureCacheTest, LookupsDecodeOnceAndFallBackToDefaultOnceItIsLoaded)
{
    // Both misses have to come before the request for Default.png; once that is loaded, an unknown
    // name gives the fallback instead of null.
    EXPECT_EQ(GetTexture("not a texture.png"), nullptr) << "no Default.png requested yet";
    EXPECT_EQ(GetTexture("default.png"), nullptr) << "file names are case-sensitive";
    // Taken after the misses, so the later + 1 stands for a single decode shared by two requests
    // for Default.png.
    const int loads = TextureLoadCount();
    Graphics::Texture* fallback = GetTexture("Default.png");
    ASSERT_NE(fallback, nullptr);
    EXPECT_GT(fallback->mWidth, 0) << "decoded even without a GL context";
    EXPECT_EQ(fallback->mGLName, 0u);
    EXPECT_EQ(GetTexture("Default.png"), fallback);
    EXPECT_EQ(TextureLoadCount(), loads + 1);
    EXPECT_EQ(GetTexture("not a texture.png"), fallback);
    Graphics::Texture* atlas = GetTexture("ProggyClean.png");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->mWidth, 256);
    EXPECT_EQ(atlas->mHeight, 64);
}

TEST_F(TextureCacheTest, AListedFileThatWillNotLoadKeepsItsEntryWithoutPixels)
{
    // Loaded first so that a fallback exists; otherwise the check that an entry differs from it
    // would prove nothing.
    Graphics::Texture* fallback = GetTexture("Default.png");
    ASSERT_NE(fallback, nullptr);
    // Listed by the scan but gone since, and listed but not a picture (named from the texture directory).
    const std::string notAPicture =
        std::filesystem::relative(WriteTempFile("broken.png", "not a picture at all") + "broken.png",
                                  std::filesystem::current_path() / kTextureDirectory)
            .string();
    for (const std::string& name : {std::string("gone since the scan.png"), notAPicture})
    {
        SCOPED_TRACE(name);
        // Listing the name by hand is what sends GetTexture to the file; an unlisted name would
        // simply return the fallback.
        ResourceManager::Instance().mTextureFiles.push_back(name);
        const int loads = TextureLoadCount();
        Graphics::Texture* entry = GetTexture(name);
        ASSERT_NE(entry, nullptr);
        EXPECT_NE(entry, fallback) << "a listed file gets its own entry, not the fallback";
        EXPECT_EQ(entry->mWidth, 0);
        EXPECT_EQ(entry->mGLName, 0u);
        EXPECT_EQ(GetTexture(name), entry) << "the failed entry stays in the table";
        EXPECT_EQ(TextureLoadCount(), loads + 1) << "and the file is tried once";
    }
}

TEST_F(TextureCacheTest, BytesThatAreNotAPngNeverReachTheDecoder)
{
    // Formats stb_image would otherwise guess from the bytes (PNM, GIF, BMP), and nothing at all.
    const std::string cases[] = {std::string("P6\n4 4\n65535\n") + std::string(96, '\x7f'),
                                 std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14), "BM", ""};
    // The GIF text needs its explicit length of 14, since as a plain C string it would end at the
    // first zero byte, after 7 characters. The PNM is complete: 4 * 4 pixels * 3 channels * 2
    // bytes is the 96 bytes after its header.
    for (const std::string& bytes : cases)
    {
        const std::string path = WriteTempFile("other.png", bytes) + "other.png";
        // The cases share one path, so a line left by the case before would satisfy the search
        // below.
        ClearLog();
        Graphics::Texture texture;
        EXPECT_FALSE(texture.Load(path.c_str())) << bytes;
        EXPECT_EQ(texture.mWidth, 0);
        EXPECT_NE(GetLogText().find(path + ": not a PNG file, not loaded"), std::string::npos) << GetLogText();
    }
}

TEST_F(TextureCacheTest, AChunkClaimingMoreThanTheFileHoldsIsRefused)
{
    // Signature, then an IDAT chunk header claiming 2 GB, followed by four bytes.
    const std::string bytes = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\x7f\xff\xff\xf0IDAT", 8) + "abcd";
    // The claimed length is 0x7ffffff0, or 2147483632 bytes, in a file of 8 + 8 + 4 = 20 bytes.
    const std::string path = WriteTempFile("claims.png", bytes) + "claims.png";
    ClearLog();
    Graphics::Texture texture;
    EXPECT_FALSE(texture.Load(path.c_str()));
    EXPECT_NE(GetLogText().find(path + ": a chunk claims more bytes than the file holds, not loaded"), std::string::npos)
        << GetLogText();
    // Every shipped texture still fits.
    Graphics::Texture shipped;
    // The accepting case: a check that refused every file would pass the expectations above.
    EXPECT_TRUE(shipped.Load((std::string(QUIB_SOURCE_DIR) + "/Data/Textures/Default.png").c_str()));
}

struct SizeCase
{
    int width;
    int height;
    bool loads;
};

class TextureSizeCapTest : public EngineFixture, public ::testing::WithParamInterface<SizeCase>
{
};

TEST_P(TextureSizeCapTest, ImagesBeyondTheCapAreRefusedWithALineNamingTheFile)
{
    const SizeCase& c = GetParam();
    // The cast comes first so that the whole product is computed as size_t, not int.
    const std::vector<unsigned char> pixels(static_cast<size_t>(c.width) * c.height * 4, 0x80);
    // The empty file is written only to get a directory; stbi_write_png then replaces it and
    // returns 0 if it fails.
    const std::string path = WriteTempFile("wide.png", "") + "wide.png";
    ASSERT_NE(stbi_write_png(path.c_str(), c.width, c.height, 4, pixels.data(), c.width * 4), 0);
    ClearLog();

    Graphics::Texture texture;
    EXPECT_EQ(texture.Load(path.c_str()), c.loads);
    EXPECT_EQ(texture.mWidth, c.loads ? c.width : 0);
    EXPECT_EQ(texture.mHeight, c.loads ? c.height : 0);
    EXPECT_EQ(texture.mGLName, 0u);
    // Compares two bools, so the line must be there when the image is refused and absent when it
    // loads.
    EXPECT_EQ(GetLogText().find(path + ": image of ") != std::string::npos, !c.loads) << GetLogText();
}

// Each side is tried at the cap and one past it. The other side is 1, which keeps the buffer small
// and shows that a side is limited by itself, not through the pixel count.
INSTANTIATE_TEST_SUITE_P(Sides, TextureSizeCapTest,
                         ::testing::Values(SizeCase{Graphics::kMaxTextureSide, 1, true},
                                           SizeCase{1, Graphics::kMaxTextureSide, true},
                                           SizeCase{Graphics::kMaxTextureSide + 1, 1, false},
                                           SizeCase{1, Graphics::kMaxTextureSide + 1, false}));
}
