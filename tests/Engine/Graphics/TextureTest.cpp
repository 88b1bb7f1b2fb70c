#include "Engine/Graphics/Texture.h"

#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/ResourceManager.h"
#include "Support/EngineFixture.h"

namespace
{
TEST(FlipRowsTest, OddHeightKeepsTheMiddleRow)
{
    // One pixel wide, three rows: bytes of row r are all r.
    std::vector<unsigned char> pixels = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2};
    Graphics::FlipRowsInPlace(pixels.data(), 1, 3);
    EXPECT_EQ(pixels, (std::vector<unsigned char>{2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0}));
}

class TextureCacheTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResourceManager::Instance().UpdateResources();
    }
};

TEST_F(TextureCacheTest, LookupsDecodeOnceAndFallBackToDefaultOnceItIsLoaded)
{
    EXPECT_EQ(GetTexture("not a texture.png"), nullptr) << "no Default.png requested yet";
    EXPECT_EQ(GetTexture("default.png"), nullptr) << "file names are case-sensitive";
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

TEST_F(TextureCacheTest, AnUnreadableFileKeepsItsEntryWithoutPixels)
{
    Graphics::Texture texture;
    EXPECT_FALSE(texture.Load("Data/Textures/no such file.png"));
    EXPECT_EQ(texture.mGLName, 0u);
}
}
