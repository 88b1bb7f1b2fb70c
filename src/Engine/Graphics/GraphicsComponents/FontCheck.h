// FontCheck: decides whether TrueType bytes are safe to hand to stb_truetype.
// stb_truetype trusts every offset in the file, so a truncated or random font
// makes it read far outside the buffer. This walks the same places the packer
// and the glyph queries read (table directory, cmap lookup of each baked code,
// loca, glyf outlines with their composite parts, hmtx, hhea, head, kern) with
// bounds checks, and refuses the font unless every read stays inside it.
// Only plain TrueType-outline fonts pass; collections and CFF fonts do not.
//
// Usage: const FontCheck check = CheckFont(bytes, 32, 165);
//        if (!check.mOk) Log(path + ": " + check.mWhy);
#pragma once

#include <string>
#include <vector>

namespace Graphics
{
struct FontCheck
{
    bool mOk = false;
    std::string mWhy;           // why the font was refused, empty when mOk
    bool mKerningSafe = false;  // the legacy kern table can be read
};

FontCheck CheckFont(const std::vector<unsigned char>& ttf, int firstChar, int charCount);
}
