// AlphaMap: a texture's alpha in blocks of kBlock x kBlock texels, each block
// fully transparent, fully opaque or mixed, so the renderer can tell from a
// range of texels whether drawing them would change nothing (alpha 0 blends
// to the destination as it was) or replace the destination outright (alpha
// 255 with a tint of alpha 1 blends to the source as it is). Blocks only
// overlapping the range count, so the answer errs towards "mixed".
//
// Rows are in GL order (row 0 is the picture's bottom row), as uploaded.
//
// Usage: map.Build(rgba, w, h); if (map.Of(x0, y0, x1, y1) == AlphaMap::kEmpty) skip();
#pragma once

#include <cstdint>
#include <vector>

namespace Graphics
{
class AlphaMap
{
public:
    static constexpr int kBlock = 16;
    enum Class : uint8_t
    {
        kEmpty,
        kOpaque,
        kMixed,
    };

    void Build(const uint8_t* rgba, int width, int height);
    void Clear();
    // The class of texels x0..x1, y0..y1 (inclusive). Texels outside the picture are the
    // transparent border a clamp-to-border sampler returns.
    Class Of(int x0, int y0, int x1, int y1) const;
    bool Known() const { return !mNotEmpty.empty(); }

private:
    // Blocks in the rectangle of blocks bx0..bx1, by0..by1 (inclusive) counted by a table.
    uint32_t Count(const std::vector<uint32_t>& table, int bx0, int by0, int bx1, int by1) const;

    int mWidth = 0;
    int mHeight = 0;
    int mBlocksX = 0;
    int mBlocksY = 0;
    // Summed over the blocks below and left of each corner: blocks with a texel that is not
    // transparent, and blocks with a texel that is not opaque, so any range is four look-ups.
    std::vector<uint32_t> mNotEmpty;
    std::vector<uint32_t> mNotOpaque;
};
}
