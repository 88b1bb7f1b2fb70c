#include "FontAtlasBake.h"

#include <stb_image_write.h>
#include <stb_truetype.h>

static_assert(sizeof(Graphics::PackedGlyph) == sizeof(stbtt_packedchar),
              "PackedGlyph must mirror stbtt_packedchar");

namespace Graphics
{
    BakedFontAtlas BakeFontAtlas(const std::vector<unsigned char>& ttf, int firstChar,
                                 int charCount, float pixelHeight, int width, int height)
    {
        BakedFontAtlas atlas;
        atlas.width = width;
        atlas.height = height;
        atlas.firstChar = firstChar;
        atlas.pixels.assign(static_cast<size_t>(width) * height, 0);
        atlas.glyphs.assign(static_cast<size_t>(charCount), PackedGlyph{});
        if (ttf.empty() || charCount <= 0)
            return atlas;

        stbtt_pack_context ctx;
        if (!stbtt_PackBegin(&ctx, atlas.pixels.data(), width, height, 0, 1, nullptr))
            return atlas;
        stbtt_PackSetOversampling(&ctx, 1, 1);
        int packed = stbtt_PackFontRange(&ctx, ttf.data(), 0, pixelHeight, firstChar, charCount,
                                         reinterpret_cast<stbtt_packedchar*>(atlas.glyphs.data()));
        stbtt_PackEnd(&ctx);
        atlas.ok = packed != 0;
        return atlas;
    }

    bool WriteFontAtlasPng(const BakedFontAtlas& atlas, const std::string& path)
    {
        if (atlas.pixels.size() != static_cast<size_t>(atlas.width) * atlas.height || atlas.width <= 0)
            return false;
        return stbi_write_png(path.c_str(), atlas.width, atlas.height, 1, atlas.pixels.data(),
                              atlas.width) != 0;
    }
}
