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
            blocks[bx] |= static_cast<uint8_t>((any ? 1 : 0) | (all != 255 ? 2 : 0));
        }
    }
    mBlocks.resize(seen.size());
    for (size_t i = 0; i < seen.size(); ++i)
        mBlocks[i] = !(seen[i] & 1) ? kEmpty : (seen[i] & 2) ? kMixed : kOpaque;
}

void AlphaMap::Clear()
{
    mWidth = mHeight = mBlocksX = mBlocksY = 0;
    mBlocks.clear();
}

AlphaMap::Class AlphaMap::Of(int x0, int y0, int x1, int y1) const
{
    if (!Known() || x1 < x0 || y1 < y0)
        return kMixed;
    const bool border = x0 < 0 || y0 < 0 || x1 >= mWidth || y1 >= mHeight;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, mWidth - 1);
    y1 = std::min(y1, mHeight - 1);
    if (x1 < x0 || y1 < y0)
        return kEmpty;
    bool anyEmpty = border, anyOpaque = false;
    for (int by = y0 / kBlock; by <= y1 / kBlock; ++by)
        for (int bx = x0 / kBlock; bx <= x1 / kBlock; ++bx)
        {
            const uint8_t c = mBlocks[static_cast<size_t>(by) * mBlocksX + bx];
            if (c == kMixed)
                return kMixed;
            (c == kEmpty ? anyEmpty : anyOpaque) = true;
            if (anyEmpty && anyOpaque)
                return kMixed;
        }
    return anyOpaque ? kOpaque : kEmpty;
}
}
