/*
 * Covers turning a TrueType font into a glyph atlas and storing that atlas as a PNG. Damaged
 * copies of the shipped font must be refused with a reason before any glyph is packed. The write
 * tests look at the target folder afterwards: the atlas is either replaced whole or left as it
 * was, an identical one is not rewritten, and no temporary file remains. The last group goes
 * through FontRenderer to show that text keeps its glyphs when the PNG cannot be stored.
 */
#include "Engine/Graphics/GraphicsComponents/FontAtlasBake.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Platform/MessageBox.h"
#include "Support/EngineFixture.h"

#include <stb_image.h>
#include <stb_truetype.h>

#include <csignal>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Built from the source directory, so the tests do not depend on the working directory.
const std::string kShippedFont = std::string(QUIB_SOURCE_DIR) + "/Data/FontData/data/sources/ProggyClean.ttf";

Graphics::BakedFontAtlas BakeShippedFont()
{
    std::ifstream file(kShippedFont, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Graphics::BakeFontAtlas(ttf);
}

// Only the given file is left in its folder: no temporary survives.
void ExpectAloneInFolder(const fs::path& path)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path()))
        EXPECT_EQ(entry.path().filename(), path.filename()) << "left behind: " << entry.path();
}

std::vector<unsigned char> ShippedFontBytes()
{
    std::ifstream file(kShippedFont, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Big-endian field writers for damaging one table of the shipped font.
void Put16(std::vector<unsigned char>& ttf, size_t at, unsigned value)
{
    // High byte first: 0x1234 is stored as 0x12, 0x34. Bits above the low 16 are dropped, and the
    // caller must make sure that at + 1 is inside the font.
    ttf[at] = static_cast<unsigned char>(value >> 8);
    ttf[at + 1] = static_cast<unsigned char>(value);
}

// Walks the font's table directory: the table count is at byte 4, and 16-byte records start at
// byte 12, each with its tag first and its offset 8 bytes in. The second record therefore has its
// tag at 28 and its offset at 36. An absent tag gives 0, which is where the font header sits and
// so never a real table.
size_t TableOffset(const std::vector<unsigned char>& ttf, const char* tag)
{
    const size_t tables = ttf[4] << 8 | ttf[5];
    for (size_t i = 0; i < tables; ++i)
        if (std::equal(tag, tag + 4, ttf.begin() + 12 + 16 * i))
            return static_cast<size_t>(ttf[20 + 16 * i]) << 24 | ttf[21 + 16 * i] << 16 | ttf[22 + 16 * i] << 8 |
                   ttf[23 + 16 * i];
    return 0;
}

// The function edits a fresh copy of the font in place, so the cases do not affect each other.
struct DamagedFont
{
    const char* name;
    std::function<void(std::vector<unsigned char>&)> damage;
};

// Each of these made stb_truetype read outside the font (or recurse without end).
class DamagedFontTest : public ::testing::TestWithParam<DamagedFont>
{
};

TEST_P(DamagedFontTest, IsRefusedBeforePackingWithAReason)
{
    std::vector<unsigned char> ttf = ShippedFontBytes();
    GetParam().damage(ttf);
    const Graphics::BakedFontAtlas atlas = Graphics::BakeFontAtlas(ttf);
    EXPECT_FALSE(atlas.mOk);
    EXPECT_FALSE(atlas.mWhy.empty());
}

// Each case breaks one thing the packer would rely on. A table count of 0xffff, for example,
// claims a directory of 12 + 16 * 65535 = 1048572 bytes, and the field 34 bytes into hhea is the
// number of horizontal metrics, where 0 leaves no glyph with an advance.
INSTANTIATE_TEST_SUITE_P(
    Fonts, DamagedFontTest,
    ::testing::Values(
        DamagedFont{"Empty", [](auto& ttf) { ttf.clear(); }},
        DamagedFont{"ThirtyPercent", [](auto& ttf) { ttf.resize(ttf.size() * 3 / 10); }},
        DamagedFont{"RandomBytes",
                    [](auto& ttf) {
                        // A fixed seed gives the same bytes on every run, so a failure can be
                        // repeated. The unsigned arithmetic wraps, and bits 16 to 23 of each state
                        // become the byte.
                        unsigned seed = 23;
                        for (auto& byte : ttf)
                            byte = static_cast<unsigned char>((seed = seed * 1103515245u + 12345u) >> 16);
                    }},
        DamagedFont{"TableDirectoryPastTheEnd", [](auto& ttf) { Put16(ttf, 4, 0xffff); }},
        DamagedFont{"CmapOffsetPastTheEnd",
                    [](auto& ttf) {
                        const size_t cmap = TableOffset(ttf, "cmap");
                        const size_t records = ttf[cmap + 2] << 8 | ttf[cmap + 3];
                        // The cmap records are 8 bytes long and start 4 bytes into the table, with
                        // a 32-bit offset in their second half. Writing 0x7fff to its upper half
                        // moves each subtable about 2 GB away.
                        for (size_t i = 0; i < records; ++i)
                            Put16(ttf, cmap + 8 + 8 * i, 0x7fff);
                    }},
        DamagedFont{"NoHorizontalMetrics", [](auto& ttf) { Put16(ttf, TableOffset(ttf, "hhea") + 34, 0); }},
        DamagedFont{"GlyphOutlinePastTheEnd",
                    [](auto& ttf) {
                        // The glyph is looked up while the font is still intact; the damage comes
                        // after that.
                        stbtt_fontinfo font;
                        ASSERT_TRUE(stbtt_InitFont(&font, ttf.data(), 0));
                        const size_t glyph = static_cast<size_t>(stbtt_FindGlyphIndex(&font, 'B'));
                        // A short loca entry holds half the real offset, so 0xfff0 places the
                        // outline 131040 bytes into glyf.
                        Put16(ttf, TableOffset(ttf, "loca") + 2 * glyph, 0xfff0);
                    }},
        DamagedFont{"SelfReferencingGlyph",
                    [](auto& ttf) {
                        // Glyph of 'A' becomes a composite naming itself.
                        const size_t loca = TableOffset(ttf, "loca"), glyf = TableOffset(ttf, "glyf");
                        // The low byte of the loca format field in head: 1 means 32-bit entries.
                        // The arithmetic below holds only for the 16-bit form, hence the
                        // assertion.
                        const bool longOffsets = ttf[TableOffset(ttf, "head") + 51] == 1;
                        ASSERT_FALSE(longOffsets);
                        stbtt_fontinfo font;
                        ASSERT_TRUE(stbtt_InitFont(&font, ttf.data(), 0));
                        const unsigned glyph = static_cast<unsigned>(stbtt_FindGlyphIndex(&font, 'A'));
                        // Reads the entry for 'A' and doubles it, because short offsets are stored
                        // halved.
                        const size_t at = glyf + 2 * (ttf[loca + 2 * glyph] << 8 | ttf[loca + 2 * glyph + 1]);
                        // A contour count of -1 marks a composite glyph. Its component record
                        // follows the 10-byte glyph header, flags first and then the glyph index.
                        Put16(ttf, at, 0xffff);
                        Put16(ttf, at + 10, 0x0003);  // arguments are words, XY values
                        Put16(ttf, at + 12, glyph);
                    }}),
    [](const ::testing::TestParamInfo<DamagedFont>& info) { return std::string(info.param.name); });

// The counterpart to the damaged cases: the same bytes without damage are accepted, so a refusal
// above comes from the damage.
TEST(DamagedFontTest, TheShippedFontPassesWithItsKerningTableState)
{
    const Graphics::BakedFontAtlas atlas = Graphics::BakeFontAtlas(ShippedFontBytes());
    EXPECT_TRUE(atlas.mOk) << atlas.mWhy;
}

// An installed copy's content may be read-only: the bake then writes nothing and says nothing.
TEST(FontAtlasBakeTest, AnUnwritableAtlasPathFailsQuietlyAndLeavesNoTemporary)
{
    std::ifstream file(std::string(QUIB_SOURCE_DIR) + "/Data/FontData/data/sources/ProggyClean.ttf", std::ios::binary);
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const Graphics::BakedFontAtlas atlas = Graphics::BakeFontAtlas(ttf);
    ASSERT_TRUE(atlas.mOk);

    // Nobody can create folders under /proc, not even root, so this write fails whoever runs the
    // test.
    const std::string unwritable = "/proc/quib-no-such-dir/ProggyClean.png";
    // The log and message boxes are emptied first, so whatever is found afterwards came from the
    // write.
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

// Gives each test a baked atlas and an empty folder for it.
class FontAtlasWriteTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        mAtlas = BakeShippedFont();
        ASSERT_TRUE(mAtlas.mOk);
        mFolder = fs::path(WriteTempFile("placeholder", "")) / "atlas";
        // Removes what an earlier run left, since ExpectAloneInFolder would report any extra file.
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
    // The atlas is stored with a single channel.
    EXPECT_EQ(channels, 1);
    ExpectAloneInFolder(mPath);
}

TEST_F(FontAtlasWriteTest, AFailedWriteKeepsTheOldAtlasAndSaysSo)
{
    std::ofstream(mPath) << "old atlas";
    // A disk that fills up: no file may grow past 100 bytes, and writes past that fail.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write returns an error that the code can handle.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so it can be raised again afterwards.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string why;
    const bool written = Graphics::WriteFontAtlasPng(mAtlas, mPath.string(), &why);
    // The limit and signal handler are restored before the checks, so reporting a failure is not
    // itself held to 100 bytes.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(written);
    EXPECT_NE(why.find(mPath.string()), std::string::npos) << why;
    EXPECT_EQ(ReadWholeFile(mPath), "old atlas");
    ExpectAloneInFolder(mPath);
}

TEST_F(FontAtlasWriteTest, TheSameAtlasIsNotWrittenAgain)
{
    ASSERT_TRUE(Graphics::WriteFontAtlasPng(mAtlas, mPath.string()));
    struct stat before{}, after{};
    ASSERT_EQ(stat(mPath.c_str(), &before), 0);
    ASSERT_TRUE(Graphics::WriteFontAtlasPng(mAtlas, mPath.string()));
    ASSERT_EQ(stat(mPath.c_str(), &after), 0);
    // Renaming a new file into place would change the inode, so an equal number shows that the old
    // file was kept.
    EXPECT_EQ(before.st_ino, after.st_ino) << "an atomic rewrite would give a new file";

    // Changed pixels do replace it.
    Graphics::BakedFontAtlas changed = mAtlas;
    // Flipping all bits of one pixel is sure to change it, whatever its value.
    changed.mPixels[0] ^= 0xff;
    ASSERT_TRUE(Graphics::WriteFontAtlasPng(changed, mPath.string()));
    ASSERT_EQ(stat(mPath.c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(ReadWholeFile(mPath), Graphics::EncodeFontAtlasPng(changed));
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
    // True for relative paths, which are placed inside the test's folder, where a regular file
    // named "plain file" stands in the place of a folder.
    if (path.rfind("/", 0) != 0)
        path = (mFolder / path).string();
    EXPECT_FALSE(Graphics::WriteFontAtlasPng(mAtlas, path));

    ResourceManager::Instance().UpdateResources();
    Graphics::FontRenderer renderer;
    Graphics::FontAtlas atlas;
    atlas.mFontPath = kShippedFont;
    atlas.mAtlasPath = path;
    GetRecordedMessageBoxes().clear();
    // Succeeds although the PNG cannot be stored: the glyphs come from the bake in memory and not
    // from the file.
    EXPECT_TRUE(renderer.BakeFontAtlas(atlas));
    EXPECT_EQ(atlas.mGlyphs.size(), static_cast<size_t>(Graphics::kAtlasCharCount));
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
    EXPECT_FALSE(fs::exists(path));
}

// Three ways to fail: the parent is a regular file, the parent does not exist and cannot be made,
// or the parent exists but takes no new files.
INSTANTIATE_TEST_SUITE_P(Paths, UnwritableAtlasTest,
                         ::testing::Values("plain file/ProggyClean.png", "/proc/quib-content/ProggyClean.png",
                                           "/proc/self/ProggyClean.png"));
}
