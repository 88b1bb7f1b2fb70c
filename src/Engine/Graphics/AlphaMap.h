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
    bool Known() const { return !mBlocks.empty(); }

private:
    int mWidth = 0;
    int mHeight = 0;
    int mBlocksX = 0;
    int mBlocksY = 0;
    std::vector<uint8_t> mBlocks;
};
}
