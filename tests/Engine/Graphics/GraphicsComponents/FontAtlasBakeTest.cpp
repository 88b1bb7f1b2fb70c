#include "Engine/Graphics/GraphicsComponents/FontAtlasBake.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Platform/MessageBox.h"
#include "Support/EngineFixture.h"

#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const std::string kShippedFont = std::string(QUIB_SOURCE_DIR) + "/Data/FontData/data/sources/ProggyClean.ttf";

Graphics::BakedFontAtlas BakeShippedFont()
{
    std::ifstream file(kShippedFont, std::ios::binary);
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Graphics::BakeFontAtlas(ttf);
}

// Only the given file is left in its folder: no temporary survives.
void ExpectAloneInFolder(const fs::path& path)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path()))
        EXPECT_EQ(entry.path().filename(), path.filename()) << "left behind: " << entry.path();
}

// An installed copy's content may be read-only: the bake then writes nothing and says nothing.
TEST(FontAtlasBakeTest, AnUnwritableAtlasPathFailsQuietlyAndLeavesNoTemporary)
{
    std::ifstream file(std::string(QUIB_SOURCE_DIR) + "/Data/FontData/data/sources/ProggyClean.ttf", std::ios::binary);
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const Graphics::BakedFontAtlas atlas = Graphics::BakeFontAtlas(ttf);
    ASSERT_TRUE(atlas.mOk);

    const std::string unwritable = "/proc/quib-no-such-dir/ProggyClean.png";
    ClearLog();
    GetRecordedMessageBoxes().clear();
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Graphics::WriteFontAtlasPng(atlas, unwritable));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
    EXPECT_EQ(GetLogText(), "");

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quib-tests" / "atlas";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(Graphics::WriteFontAtlasPng(atlas, (dir / "ProggyClean.png").string()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1)
        << "only the atlas, no temporary";
}

class FontAtlasWriteTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        mAtlas = BakeShippedFont();
        ASSERT_TRUE(mAtlas.mOk);
        mFolder = fs::path(WriteTempFile("placeholder", "")) / "atlas";
        fs::remove_all(mFolder);
        fs::create_directories(mFolder);
        mPath = mFolder / "ProggyClean.png";
    }

    Graphics::BakedFontAtlas mAtlas;
    fs::path mFolder;
    fs::path mPath;
};

TEST_F(FontAtlasWriteTest, ReplacesTheOldAtlasWholeAndLeavesNoTemporary)
{
    std::ofstream(mPath) << "old atlas";
    ASSERT_TRUE(Graphics::WriteFontAtlasPng(mAtlas, mPath.string()));
    int width = 0, height = 0, channels = 0;
    ASSERT_TRUE(stbi_info(mPath.c_str(), &width, &height, &channels)) << "a whole PNG in place";
    EXPECT_EQ(width, Graphics::kAtlasWidth);
    EXPECT_EQ(height, Graphics::kAtlasHeight);
    EXPECT_EQ(channels, 1);
    ExpectAloneInFolder(mPath);
}

TEST_F(FontAtlasWriteTest, AFailedWriteKeepsTheOldAtlasAndSaysSo)
{
    std::ofstream(mPath) << "old atlas";
    // The temporary cannot be created: a folder already has its name.
    const fs::path temporary = mPath.string() + ".tmp" + std::to_string(getpid());
    fs::create_directories(temporary / "full");
    EXPECT_FALSE(Graphics::WriteFontAtlasPng(mAtlas, mPath.string()));
    EXPECT_EQ(ReadWholeFile(mPath), "old atlas");
}

TEST_F(FontAtlasWriteTest, AFailedRenameRemovesTheTemporaryAndSaysSo)
{
    // The temporary is written, but a non-empty folder stands where the atlas goes.
    fs::create_directories(mPath / "occupied");
    EXPECT_FALSE(Graphics::WriteFontAtlasPng(mAtlas, mPath.string()));
    EXPECT_TRUE(fs::is_directory(mPath / "occupied"));
    ExpectAloneInFolder(mPath);
}

// Tests run as root, where permissions do not stop writes: these paths cannot be written by anyone.
class UnwritableAtlasTest : public FontAtlasWriteTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(UnwritableAtlasTest, TheBakeIsSilentAndTheTextStillHasItsGlyphs)
{
    std::ofstream(mFolder / "plain file") << "not a folder";
    std::string path = GetParam();
    if (path.rfind("/", 0) != 0)
        path = (mFolder / path).string();
    EXPECT_FALSE(Graphics::WriteFontAtlasPng(mAtlas, path));

    ResourceManager::Instance().UpdateResources();
    Graphics::FontRenderer renderer;
    Graphics::FontAtlas atlas;
    atlas.mFontPath = kShippedFont;
    atlas.mAtlasPath = path;
    GetRecordedMessageBoxes().clear();
    EXPECT_TRUE(renderer.BakeFontAtlas(atlas));
    EXPECT_EQ(atlas.mGlyphs.size(), static_cast<size_t>(Graphics::kAtlasCharCount));
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
    EXPECT_FALSE(fs::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Paths, UnwritableAtlasTest,
                         ::testing::Values("plain file/ProggyClean.png", "/proc/quib-content/ProggyClean.png",
                                           "/proc/self/ProggyClean.png"));
}
