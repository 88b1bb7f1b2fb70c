#include "Engine/Graphics/GraphicsComponents/FontAtlasBake.h"

#include <stb_image_write.h>
#include <stb_truetype.h>

#include <filesystem>
#include <unistd.h>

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
    atlas.mPixels.assign(static_cast<size_t>(width) * height, 0);
    atlas.mGlyphs.assign(static_cast<size_t>(charCount), PackedGlyph{});
    if (ttf.empty() || charCount <= 0)
        return atlas;

    stbtt_pack_context ctx;
    if (!stbtt_PackBegin(&ctx, atlas.mPixels.data(), width, height, 0, 1, nullptr))
        return atlas;
    stbtt_PackSetOversampling(&ctx, 1, 1);
    const int packed = stbtt_PackFontRange(&ctx, ttf.data(), 0, pixelHeight, firstChar, charCount,
                                           reinterpret_cast<stbtt_packedchar*>(atlas.mGlyphs.data()));
    stbtt_PackEnd(&ctx);
    atlas.mOk = packed != 0;
    return atlas;
}

bool WriteFontAtlasPng(const BakedFontAtlas& atlas, const std::string& path)
{
    if (atlas.mWidth <= 0 || atlas.mPixels.size() != static_cast<size_t>(atlas.mWidth) * atlas.mHeight)
        return false;
    // One temporary name per process, so two writers never share one.
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    if (stbi_write_png(temporary.c_str(), atlas.mWidth, atlas.mHeight, 1, atlas.mPixels.data(), atlas.mWidth) == 0)
        return false;
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (!error)
        return true;
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
}
}
