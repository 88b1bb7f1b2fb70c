/*
 * Packs a range of font characters into a one-channel atlas and saves it as a PNG. BakeFontAtlas
 * checks the font before stb_truetype reads it and reports the outcome in the returned atlas, so
 * callers test mOk before using the glyphs. The PNG functions look only at the size and pixels,
 * not at mOk.
 */
#include "Engine/Graphics/GraphicsComponents/FontAtlasBake.h"

#include "Engine/Graphics/GraphicsComponents/FontCheck.h"
#include "Engine/Platform/AtomicFile.h"
#include "Engine/Platform/ContentFile.h"

#include <stb_image_write.h>
#include <stb_truetype.h>

// The glyph array is handed to stb_truetype through a reinterpret_cast below. This catches a
// difference in size, but not fields in another order.
static_assert(sizeof(Graphics::PackedGlyph) == sizeof(stbtt_packedchar), "PackedGlyph must mirror stbtt_packedchar");

namespace Graphics
{
BakedFontAtlas BakeFontAtlas(const std::vector<unsigned char>& ttf, int firstChar, int charCount, float pixelHeight,
                             int width, int height)
{
    BakedFontAtlas atlas;
    atlas.mWidth = width;
    atlas.mHeight = height;
    atlas.mFirstChar = firstChar;
    // Pixels and glyphs get their full size, zeroed, before anything can fail, so even a rejected
    // font returns arrays of the expected length.
    atlas.mPixels.assign(static_cast<size_t>(width) * height, 0);
    atlas.mGlyphs.assign(static_cast<size_t>(charCount), PackedGlyph{});
    // stb_truetype trusts every offset in the file; check them all before packing.
    const FontCheck check = CheckFont(ttf, firstChar, charCount);
    atlas.mKerningSafe = check.mKerningSafe;
    if (!check.mOk)
    {
        atlas.mWhy = check.mWhy;
        return atlas;
    }

    stbtt_pack_context ctx;
    // Stride 0 means rows without gaps, and the 1 is a pixel of padding that keeps neighbouring
    // glyphs from bleeding together.
    if (!stbtt_PackBegin(&ctx, atlas.mPixels.data(), width, height, 0, 1, nullptr))
        return atlas;
    stbtt_PackSetOversampling(&ctx, 1, 1);
    const int packed = stbtt_PackFontRange(&ctx, ttf.data(), 0, pixelHeight, firstChar, charCount,
                                           reinterpret_cast<stbtt_packedchar*>(atlas.mGlyphs.data()));
    // Frees the packer's working memory, so it runs before the result is judged, whether or not
    // the glyphs fitted.
    stbtt_PackEnd(&ctx);
    atlas.mOk = packed != 0;
    if (!atlas.mOk)
        atlas.mWhy = "glyphs do not fit the atlas";
    return atlas;
}

std::string EncodeFontAtlasPng(const BakedFontAtlas& atlas)
{
    std::string png;
    if (atlas.mWidth <= 0 || atlas.mHeight <= 0 ||
        atlas.mPixels.size() != static_cast<size_t>(atlas.mWidth) * atlas.mHeight)
        return png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    // One byte per pixel makes the row stride equal to the width.
    if (stbi_write_png_to_func(append, &png, atlas.mWidth, atlas.mHeight, 1, atlas.mPixels.data(), atlas.mWidth) == 0)
        png.clear();
    return png;
}

bool WriteFontAtlasPng(const BakedFontAtlas& atlas, const std::string& path, std::string* error)
{
    const std::string png = EncodeFontAtlasPng(atlas);
    if (png.empty())
    {
        if (error)
            *error = "Could not write " + path + ": the atlas could not be encoded";
        return false;
    }
    // Same bytes already there: every text component bakes, and rewriting each time wears the disk.
    std::string old;
    // A missing or different file falls through to the atomic write.
    if (ReadContentFile(path, old, nullptr, png.size()) && old == png)
        return true;
    return WriteFileAtomically(path, png, error);
}
}
