#include "Engine/Graphics/GraphicsComponents/FontAtlasBake.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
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
}
