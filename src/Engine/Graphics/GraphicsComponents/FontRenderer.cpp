/*
 * Draws labels by baking a glyph atlas from a TrueType font and laying text out as textured quads.
 * Initialize bakes first and builds the mesh afterwards, because BuildTextMesh does nothing while
 * the glyph table is empty. Baking copies metrics, texture coordinates and pair kerning into
 * FontAtlas in pixels, so later SetText calls need neither the font bytes nor stb. Font bytes and
 * reported problems are remembered for the life of the process and shared by all renderers.
 */
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"

#include "Engine/Core/FileReads.h"
#include "Engine/Graphics/GLErrors.h"
#include "Engine/Graphics/GraphicsComponents/FontAtlasBake.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Platform/ContentFile.h"
#include "Engine/Serialization/LoadContext.h"

#include <stb_truetype.h>

#include <map>
#include <string>
#include <vector>

namespace Graphics
{
namespace
{
// Each path's bytes, read on first use and kept: every text component bakes
// its own atlas from the same font. A file that cannot be read is reported
// once and kept empty, so it is not read again for every label.
const std::vector<unsigned char>& FontFileBytes(const std::string& path)
{
    // Never freed, so the bytes outlast static destruction. Map entries do not move when others
    // are added, which keeps returned references valid.
    static auto* cache = new std::map<std::string, std::vector<unsigned char>>();
    if (const auto found = cache->find(path); found != cache->end())
        return found->second;
    std::vector<unsigned char>& bytes = (*cache)[path];
    std::string why;
    if (ReadContentFile(path, bytes, &why))
        NoteFileRead(path);
    else
        serialization::ReportLoadProblem(why);
    return bytes;
}

// One report per font and reason: a menu has dozens of labels.
void ReportFontOnce(const std::string& line)
{
    static auto* reported = new std::map<std::string, bool>();
    if (!(*reported)[line])
        serialization::ReportLoadProblem(line);
    (*reported)[line] = true;
}
}

float FontAtlas::Kerning(int a, int b) const
{
    const int64_t i = a - mFirstChar;
    const int64_t j = b - mFirstChar;
    // The size test covers a failed bake, which sets mCount but leaves the table empty.
    if (i < 0 || j < 0 || i >= mCount || j >= mCount || mKerning.size() != static_cast<size_t>(mCount * mCount))
        return 0.0f;
    // Rows are the first character, columns the second. With mFirstChar 32 and mCount 165, codes
    // 65 and 86 are row 33, column 54: entry 33 * 165 + 54 = 5499.
    return mKerning[static_cast<size_t>(i * mCount + j)];
}

// The pointer leads into mGlyphs and goes stale at the next bake.
const Glyph* FontAtlas::Find(int code) const
{
    const int64_t i = code - mFirstChar;
    if (i < 0 || i >= static_cast<int64_t>(mGlyphs.size()))
        return nullptr;
    return &mGlyphs[static_cast<size_t>(i)];
}

FontRenderer::FontRenderer()
{
    m_name = "Font Renderer";
    mProgram = GraphicsSystem::Instance().GetProgram(kTextProgram);
    mOwnMesh = std::make_unique<Mesh>(true);
    mMesh = mOwnMesh.get();
    mFont = std::make_unique<FontAtlas>();
    mFont->mTexture = GetTexture(mTextureName);
}

FontRenderer::~FontRenderer() = default;

void FontRenderer::Initialize()
{
    Renderable::Initialize();
    // The result can be ignored: a failed bake leaves no glyphs, and BuildTextMesh then returns
    // early.
    BakeFontAtlas(*mFont);
    mTexture = mFont->mTexture;
    BuildTextMesh(text);
}

bool FontRenderer::BakeFontAtlas(FontAtlas& atlas)
{
    atlas.mTexture = GetTexture("ProggyClean.png");
    return BakeFontAtlas(atlas, FontFileBytes(atlas.mFontPath));
}

bool FontRenderer::BakeFontAtlas(FontAtlas& atlas, const std::vector<unsigned char>& ttf)
{
    // The character range comes from this renderer and overwrites the atlas's own. mEndChar is
    // exclusive: 32 to 197 gives 165 characters.
    atlas.mFirstChar = mFirstChar;
    atlas.mEndChar = mEndChar;
    atlas.mCount = mEndChar - mFirstChar;
    const BakedFontAtlas baked =
        Graphics::BakeFontAtlas(ttf, mFirstChar, static_cast<int>(atlas.mCount), mPixelHeight, mAtlasWidth, mAtlasHeight);
    // Keeps a pointer into ttf, so it must not outlive this call.
    stbtt_fontinfo font;
    // A checked font is a plain font at offset 0; nothing else reaches stb.
    if (!baked.mOk || stbtt_InitFont(&font, ttf.data(), 0) == 0)
    {
        // Empty bytes stay silent here, since FontFileBytes has already reported an unreadable
        // file.
        if (!ttf.empty())
            ReportFontOnce("Font \"" + atlas.mFontPath + "\" could not be read (" +
                           (baked.mWhy.empty() ? std::string("not a font") : baked.mWhy) + "); text is not drawn");
        // Clearing both tables drops any earlier bake, so Find gives null and Kerning gives 0.
        atlas.mGlyphs.clear();
        atlas.mKerning.clear();
        return false;
    }
    // Only the legacy kern table is checked; GPOS lookups are not, so they are not used.
    font.gpos = 0;
    if (!baked.mKerningSafe)
        font.kern = 0;
    // A failed write does not fail the bake: layout works from the glyph records in memory.
    if (std::string why; !WriteFontAtlasPng(baked, atlas.mAtlasPath, &why))
        ReportFontOnce(why);

    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);
    atlas.mScale = stbtt_ScaleForPixelHeight(&font, mPixelHeight);
    // descent is negative below the baseline, so subtracting it adds height. With ascent 800,
    // descent -200, no gap and 13 pixels, the scale is 0.013 and the line height 13.
    atlas.mLineHeight = static_cast<float>(ascent - descent + lineGap) * atlas.mScale;

    const float width = static_cast<float>(mAtlasWidth);
    const float height = static_cast<float>(mAtlasHeight);
    const size_t count = static_cast<size_t>(atlas.mCount);
    atlas.mGlyphs.assign(count, Glyph{});
    // One entry per ordered pair, 27225 for 165 characters, so the size grows with the square of
    // the range.
    atlas.mKerning.assign(count * count, 0.0f);
    const bool hasKerning = stbtt_GetKerningTableLength(&font) > 0 || font.gpos != 0;
    for (size_t i = 0; i < count; ++i)
    {
        const int code = mFirstChar + static_cast<int>(i);
        const PackedGlyph& packed = baked.mGlyphs[i];
        Glyph& g = atlas.mGlyphs[i];
        g.mCode = code;
        // stb leaves these alone for a glyph without an outline, such as a space; the zeros then
        // give a quad of no area.
        int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
        stbtt_GetCodepointBox(&font, code, &bx0, &by0, &bx1, &by1);
        g.x0 = static_cast<float>(bx0) * atlas.mScale;
        g.y0 = static_cast<float>(by0) * atlas.mScale;
        g.x1 = static_cast<float>(bx1) * atlas.mScale;
        g.y1 = static_cast<float>(by1) * atlas.mScale;
        g.uLeft = packed.x0 / width;
        // Packed rows count down from the top while v counts up, so y1 gives the bottom. At height
        // 64, y0 2 and y1 15 become vTop 0.96875 and vBottom 0.765625.
        g.vBottom = 1.0f - packed.y1 / height;
        g.uRight = packed.x1 / width;
        g.vTop = 1.0f - packed.y0 / height;
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font, code, &advance, &bearing);
        g.mAdvance = static_cast<float>(advance) * atlas.mScale;
        // The table was filled with zeros above, so skipping the pairs leaves no kerning.
        if (!hasKerning)
            continue;
        for (size_t j = 0; j < count; ++j)
            atlas.mKerning[i * count + j] =
                static_cast<float>(stbtt_GetCodepointKernAdvance(&font, code, mFirstChar + static_cast<int>(j))) *
                atlas.mScale;
    }
    return true;
}

void FontRenderer::BuildTextMesh(const std::string& newText)
{
    // An empty text still replaces the mesh: clearing a label must not keep its old words.
    if (!mFont || mFont->mGlyphs.empty())
        return;
    // mMesh must be reset together with its owner; pointers taken from TextMesh earlier are stale
    // from here on.
    mOwnMesh = std::make_unique<Mesh>(true);
    mMesh = mOwnMesh.get();
    Mesh& mesh = *mMesh;
    float penX = 0.0f;
    float penY = 0.0f;
    for (size_t i = 0; i < newText.size(); ++i)
    {
        // Where char is signed, bytes from 128 up would turn negative; unsigned, they fail the
        // range test below and are skipped without moving the pen.
        const unsigned char ch = static_cast<unsigned char>(newText[i]);
        if (ch == '\n')
        {
            penX = 0.0f;
            penY -= mFont->mLineHeight;
            continue;
        }
        // Only printable ASCII has glyphs in the data model.
        const Glyph* g = ch >= 32 && ch <= 127 ? mFont->Find(ch) : nullptr;
        if (!g)
            continue;
        // Two triangles: top left, bottom left, bottom right, then top left, bottom right, top
        // right. The uvs below must keep the same order.
        const Vec2 corners[6] = {{g->x0, g->y1}, {g->x0, g->y0}, {g->x1, g->y0},
                                 {g->x0, g->y1}, {g->x1, g->y0}, {g->x1, g->y1}};
        const Vec2 uvs[6] = {{g->uLeft, g->vTop},    {g->uLeft, g->vBottom}, {g->uRight, g->vBottom},
                             {g->uLeft, g->vTop},    {g->uRight, g->vBottom}, {g->uRight, g->vTop}};
        for (int k = 0; k < 6; ++k)
        {
            mesh.mPositions.push_back({corners[k].x + penX, corners[k].y + penY});
            mesh.mTexCoords.push_back(uvs[k]);
        }
        penX += g->mAdvance;
        // Uses the next byte as it stands, even if it will not be drawn; a line end gets no
        // kerning.
        if (i + 1 < newText.size() && newText[i + 1] != '\n')
            penX += mFont->Kerning(ch, static_cast<unsigned char>(newText[i + 1]));
    }
    // Quads share no vertices, so the indices simply count up: two drawn characters give 12 of
    // each.
    mesh.mIndices.resize(mesh.mPositions.size());
    for (size_t i = 0; i < mesh.mIndices.size(); ++i)
        mesh.mIndices[i] = static_cast<uint32_t>(i);
    mesh.Upload(true);
    ReportGLErrors("src\\Engine\\Graphics\\GraphicsComponents\\FontRenderable", 185);
}

void FontRenderer::SetText(const std::string& newText)
{
    // Stored even while there are no glyphs, so that Initialize can lay it out later.
    text = newText;
    BuildTextMesh(text);
}

void FontRenderer::Draw(Camera* camera) { Renderable::Draw(camera); }
}
