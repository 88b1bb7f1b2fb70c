/*
 * Reduces a picture's alpha to two summed tables, one counting blocks that are not fully
 * transparent and one counting blocks that are not fully opaque. Build fills them, and Of widens a
 * texel range to whole blocks and reads the tables through Count in constant time. Without a built
 * picture Of answers mixed, which promises the caller nothing.
 */
#include "Engine/Graphics/AlphaMap.h"

#include <algorithm>

namespace Graphics
{
void AlphaMap::Build(const uint8_t* rgba, int width, int height)
{
    Clear();
    if (!rgba || width <= 0 || height <= 0)
        return;
    mWidth = width;
    mHeight = height;
    // Rounds up so a partial last block counts: 20 texels make (20 + 15) / 16 = 2 blocks.
    mBlocksX = (width + kBlock - 1) / kBlock;
    mBlocksY = (height + kBlock - 1) / kBlock;
    // Per block: bit 0 some texel not transparent, bit 1 some texel not opaque.
    std::vector<uint8_t> seen(static_cast<size_t>(mBlocksX) * mBlocksY, 0);
    for (int y = 0; y < height; ++y)
    {
        const uint8_t* row = rgba + static_cast<size_t>(y) * width * 4;
        uint8_t* blocks = seen.data() + static_cast<size_t>(y / kBlock) * mBlocksX;
        for (int bx = 0; bx < mBlocksX; ++bx)
        {
            const int end = std::min(width, (bx + 1) * kBlock);
            uint8_t any = 0, all = 255;
            for (int x = bx * kBlock; x < end; ++x)
            {
                const uint8_t a = row[x * 4 + 3];
                any |= a;
                all &= a;
            }
            // Merges up to 16 rows into one block; a lone alpha of 128 sets both bits, giving 3.
            blocks[bx] |= static_cast<uint8_t>((any ? 1 : 0) | (all != 255 ? 2 : 0));
        }
    }
    // The extra row and column stay zero, so the sums below need no edge test.
    const size_t stride = static_cast<size_t>(mBlocksX) + 1;
    mNotEmpty.assign(stride * (mBlocksY + 1), 0);
    mNotOpaque.assign(stride * (mBlocksY + 1), 0);
    for (int by = 0; by < mBlocksY; ++by)
        for (int bx = 0; bx < mBlocksX; ++bx)
        {
            const uint8_t block = seen[static_cast<size_t>(by) * mBlocksX + bx];
            const size_t at = (by + 1) * stride + bx + 1;
            mNotEmpty[at] = (block & 1) + mNotEmpty[at - 1] + mNotEmpty[at - stride] - mNotEmpty[at - stride - 1];
            mNotOpaque[at] =
                ((block >> 1) & 1) + mNotOpaque[at - 1] + mNotOpaque[at - stride] - mNotOpaque[at - stride - 1];
        }
}

uint32_t AlphaMap::Count(const std::vector<uint32_t>& table, int bx0, int by0, int bx1, int by1) const
{
    const size_t stride = static_cast<size_t>(mBlocksX) + 1;
    // For block column 1 in row 0 this is corner (2,1) - (2,0) - (1,1) + (1,0), leaving that block
    // alone.
    return table[(by1 + 1) * stride + bx1 + 1] - table[by0 * stride + bx1 + 1] - table[(by1 + 1) * stride + bx0] +
           table[by0 * stride + bx0];
}

void AlphaMap::Clear()
{
    mWidth = mHeight = mBlocksX = mBlocksY = 0;
    mNotEmpty.clear();
    mNotOpaque.clear();
}

AlphaMap::Class AlphaMap::Of(int x0, int y0, int x1, int y1) const
{
    if (!Known() || x1 < x0 || y1 < y0)
        return kMixed;
    // Noted before clamping hides it: a range touching the border can be empty but not opaque.
    const bool border = x0 < 0 || y0 < 0 || x1 >= mWidth || y1 >= mHeight;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, mWidth - 1);
    y1 = std::min(y1, mHeight - 1);
    if (x1 < x0 || y1 < y0)
        return kEmpty;
    const int bx0 = x0 / kBlock, by0 = y0 / kBlock, bx1 = x1 / kBlock, by1 = y1 / kBlock;
    if (Count(mNotEmpty, bx0, by0, bx1, by1) == 0)
        return kEmpty;
    // Otherwise opaque only when no block holds a texel that is not, and no sample reaches the border.
    return !border && Count(mNotOpaque, bx0, by0, bx1, by1) == 0 ? kOpaque : kMixed;
}
}
