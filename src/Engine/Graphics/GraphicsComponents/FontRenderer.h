// Graphics::FontRenderer: a Renderable that draws text. At Initialize it
// bakes its glyph atlas from the TrueType font (rewriting the atlas PNG),
// then lays the text out with the font's advances and kerning into its own
// mesh, drawn with the text program from the "ProggyClean.png" texture.
//
// Layout is in font pixels: the first baseline at y 0, lines going down by
// mLineHeight; the transform scales and places it. Bytes other than "\n" and
// 32..127 are skipped.
//
// Usage: auto* t = go->AddComponent<Graphics::FontRenderer>(); t->SetText("3 / 10");
#pragma once

#include "Engine/Graphics/GraphicsComponents/Renderable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Graphics
{
struct Glyph
{
    int32_t mCode = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float uLeft = 0, vBottom = 0, uRight = 0, vTop = 0;
    float mAdvance = 0;
};

struct FontAtlas
{
    float mScale = 0.0f;
    float mLineHeight = 0.0f;
    std::string mFontPath = "Data/FontData/data/sources/ProggyClean.ttf";
    std::string mAtlasPath = "Data/FontData/data/ProggyClean.png";
    Texture* mTexture = nullptr;
    int32_t mFirstChar = 32;
    int32_t mEndChar = 197;
    int64_t mCount = 0;
    std::vector<Glyph> mGlyphs;
    std::vector<float> mKerning;

    // Kerning in pixels of code a followed by code b; 0 outside the table.
    float Kerning(int a, int b) const;
    const Glyph* Find(int code) const;
};

class FontRenderer : public Renderable
{
public:
    FontRenderer();
    ~FontRenderer() override;
    PROPERTY_LIST("text, originalColor", text, originalColor)

    void Initialize() override;
    void Draw(Camera* camera) override;

    // Returns false (and leaves the atlas without glyphs) when the font cannot be read or packed.
    bool BakeFontAtlas(FontAtlas& atlas);
    // The same from font bytes already in memory (atlas.mFontPath only names them in reports).
    bool BakeFontAtlas(FontAtlas& atlas, const std::vector<unsigned char>& ttf);
    void BuildTextMesh(const std::string& text);
    void SetText(const std::string& newText);
    Mesh* TextMesh() const { return mMesh; }

    std::string text = "Enter Text";
    int32_t mFirstChar = 32;
    int32_t mEndChar = 197;
    int32_t mAtlasWidth = 256;
    int32_t mAtlasHeight = 64;
    float mPixelHeight = 13.0f;
    std::unique_ptr<FontAtlas> mFont;
};
}
