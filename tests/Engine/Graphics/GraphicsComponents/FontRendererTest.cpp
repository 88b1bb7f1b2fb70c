/*
 * Checks how text becomes a mesh and how the line renderer collects outline points. A FontRenderer
 * gets its atlas when it is added to an object, and SetText then rebuilds the mesh with six
 * vertices for each drawn glyph, so tests read glyph counts and pen positions straight from the
 * vertex list. Expected positions are computed from the atlas's own metrics and not written as
 * fixed numbers.
 */
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"

#include "Engine/Graphics/GraphicsComponents/LineRenderer.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Support/EngineFixture.h"

namespace
{
class FontRendererTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Runs before the component is added, because the component already has its atlas and
        // first mesh by the time the tests start.
        ResourceManager::Instance().UpdateResources();
        GameObject* go = GameObjectManager::Instance().CreateObject("label", true);
        mText = go->AddComponent<Graphics::FontRenderer>();
    }
    const Mesh& TextMesh() const { return *mText->TextMesh(); }
    Graphics::FontRenderer* mText = nullptr;
};

TEST_F(FontRendererTest, BakesTheAtlasWithTheFontsMetrics)
{
    const Graphics::FontAtlas& atlas = *mText->mFont;
    EXPECT_EQ(atlas.mCount, 165);
    ASSERT_EQ(atlas.mGlyphs.size(), 165u);
    // One kerning value for each ordered pair of the 165 glyphs.
    EXPECT_EQ(atlas.mKerning.size(), 165u * 165u);
    EXPECT_GT(atlas.mLineHeight, 10.0f);
    // Glyphs are indexed by character code minus 32, so the 165 entries cover codes 32 to 196.
    EXPECT_EQ(atlas.mGlyphs['A' - 32].mCode, 'A');
    EXPECT_GT(atlas.mGlyphs['A' - 32].mAdvance, 0.0f);
    EXPECT_GT(atlas.mGlyphs['A' - 32].vTop, atlas.mGlyphs['A' - 32].vBottom);
    EXPECT_EQ(mText->mTexture, atlas.mTexture);
    EXPECT_EQ(TextMesh().mPositions.size(), 60u) << "\"Enter Text\" is 10 glyphs";
}

TEST_F(FontRendererTest, SecondGlyphStartsAtTheAdvancePlusKerning)
{
    mText->SetText("AB");
    const Graphics::FontAtlas& atlas = *mText->mFont;
    ASSERT_EQ(TextMesh().mPositions.size(), 12u);
    ASSERT_EQ(TextMesh().mIndices.size(), 12u);
    const Graphics::Glyph& a = atlas.mGlyphs['A' - 32];
    const Graphics::Glyph& b = atlas.mGlyphs['B' - 32];
    // Vertices 0 to 5 belong to 'A', so number 6 is the first corner of 'B', its left edge and y1.
    EXPECT_FLOAT_EQ(TextMesh().mPositions[6].x, a.mAdvance + atlas.Kerning('A', 'B') + b.x0);
    EXPECT_FLOAT_EQ(TextMesh().mPositions[6].y, b.y1);
    EXPECT_EQ(TextMesh().mIndices[11], 11u);
}

TEST_F(FontRendererTest, ALineBreakReturnsThePenAndDropsALineWithoutKerning)
{
    mText->SetText("A\nB");
    const Graphics::FontAtlas& atlas = *mText->mFont;
    ASSERT_EQ(TextMesh().mPositions.size(), 12u);
    const Graphics::Glyph& b = atlas.mGlyphs['B' - 32];
    // Only the glyph's own offset remains: neither the advance of 'A' nor any kerning carries over
    // the line break.
    EXPECT_FLOAT_EQ(TextMesh().mPositions[6].x, b.x0);
    EXPECT_FLOAT_EQ(TextMesh().mPositions[6].y, b.y1 - atlas.mLineHeight);
}

TEST_F(FontRendererTest, BytesOutsidePrintableAsciiAreSkipped)
{
    // The byte 0xC3 is 195 and would fit within the atlas's range, yet it is skipped too: the
    // limit is printable ASCII and not the glyph count. Only 'A' and 'B' remain, giving 12
    // vertices.
    mText->SetText(std::string("A\x01\xC3\xA9\tB"));
    EXPECT_EQ(TextMesh().mPositions.size(), 12u);
}

TEST_F(FontRendererTest, AnEmptyTextReplacesTheLastMeshWithAnEmptyOne)
{
    // Builds 12 vertices first, so leftovers from the earlier text would show.
    mText->SetText("AB");
    mText->SetText("");
    EXPECT_EQ(mText->text, "");
    EXPECT_EQ(TextMesh().mPositions.size(), 0u);
    EXPECT_EQ(TextMesh().DrawCount(), 0u);
}

TEST_F(FontRendererTest, AMissingFontLeavesNoGlyphsAndNoMesh)
{
    Graphics::FontRenderer renderer;
    Graphics::FontAtlas atlas;
    atlas.mFontPath = "Data/FontData/none.ttf";
    atlas.mAtlasPath = "/nonexistent/dir/atlas.png";
    EXPECT_FALSE(renderer.BakeFontAtlas(atlas));
    EXPECT_TRUE(atlas.mGlyphs.empty());
}

TEST(LineRendererTest, OutlinesAddEightPointsUpToTheMeshSize)
{
    Graphics::LineRenderer lines;
    EXPECT_EQ(lines.m_name, "Line Renderer");
    ASSERT_EQ(lines.mMesh->mPositions.size(), 1024u);
    EXPECT_FALSE(lines.mMesh->mIsTriangles);
    lines.SetOutline({0, 1}, {1, 1}, {0, 0}, {1, 0});
    EXPECT_EQ(lines.mPointCount, 8u);
    // The corners are passed as top left, top right, bottom left, bottom right, but the four edges
    // run around the box. Each corner appears twice because every edge is a separate pair of
    // points.
    const std::vector<Vec2> expected = {{0, 1}, {1, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 1}};
    EXPECT_EQ(std::vector<Vec2>(lines.mMesh->mPositions.begin(), lines.mMesh->mPositions.begin() + 8), expected);
    for (int i = 0; i < 200; ++i)
        lines.SetOutline({0, 1}, {1, 1}, {0, 0}, {1, 0});
    // 201 outlines would need 1608 points. The mesh holds 1024, exactly 128 outlines, and further
    // ones are ignored.
    EXPECT_EQ(lines.mPointCount, 1024u);
    lines.ClearPoints();
    EXPECT_EQ(lines.mPointCount, 0u);
}
}
