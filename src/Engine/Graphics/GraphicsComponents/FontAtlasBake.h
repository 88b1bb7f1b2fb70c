// FontAtlasBake: turns TrueType bytes into the 256 x 64 grey glyph atlas that
// text components draw from, and writes that atlas as a PNG.
//
// Pure CPU code (stb_truetype + stb_image_write), no GL and no engine types,
// so the content tool and the game's text component bake byte-identical
// atlases. The caller owns the TTF bytes; the result owns its pixels and its
// glyph records. The font bytes are checked before stb sees them, and the PNG
// is written atomically, so a reader (or a crash) never sees half an atlas.
//
// Usage: auto atlas = Graphics::BakeFontAtlas(ttfBytes);
//        if (atlas.mOk) Graphics::WriteFontAtlasPng(atlas, "ProggyClean.png");
#pragma once

#include <string>
#include <vector>

namespace Graphics
{
// Same layout as stbtt_packedchar, so callers need not include stb.
struct PackedGlyph
{
    unsigned short x0, y0, x1, y1;  // packed rectangle in the atlas, y down
    float xoff, yoff, xadvance;
    float xoff2, yoff2;
};

struct BakedFontAtlas
{
    int mWidth = 0;
    int mHeight = 0;
    int mFirstChar = 0;
    std::vector<unsigned char> mPixels;  // mWidth * mHeight, one byte per pixel
    std::vector<PackedGlyph> mGlyphs;    // one per baked character code
    bool mOk = false;                    // false: the font could not be packed
    std::string mWhy;                    // why not, when mOk is false
    bool mKerningSafe = false;           // the font's kern table may be read
};

constexpr int kAtlasFirstChar = 32;
constexpr int kAtlasCharCount = 165;
constexpr float kAtlasPixelHeight = 13.0f;
constexpr int kAtlasWidth = 256;
constexpr int kAtlasHeight = 64;

BakedFontAtlas BakeFontAtlas(const std::vector<unsigned char>& ttf, int firstChar = kAtlasFirstChar,
                             int charCount = kAtlasCharCount, float pixelHeight = kAtlasPixelHeight,
                             int width = kAtlasWidth, int height = kAtlasHeight);

// The atlas as 8-bit grey PNG bytes; empty when it cannot be encoded.
std::string EncodeFontAtlasPng(const BakedFontAtlas& atlas);
// Writes the PNG atomically, and not at all when the file already holds these
// bytes; false when writing failed (the old file then stays, error says why).
bool WriteFontAtlasPng(const BakedFontAtlas& atlas, const std::string& path, std::string* error = nullptr);
}
